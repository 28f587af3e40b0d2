#pragma once

#include "CMN_FILE/posting/den_write_request.h"
#include "CMN_FILE/posting/extra_column_list.h"
#include "CMN_FILE/records/dskf.h"
#include "CMN_FILE/records/dskz.h"
#include "CMN_FILE/records/infsf0.h"
#include "CMN_FILE/records/infsf1.h"
#include "CMN_FILE/records/infsf4.h"
#include "CMN_FILE/records/infsf5.h"
#include "CMN_FILE/records/mbnm01.h"
#include "CMN_FILE/records/mgnb10.h"
#include "CMN_FILE/records/mgys10.h"
#include "CMN_FILE/records/mhead1.h"
#include "CMN_FILE/records/mhjm01.h"
#include "CMN_FILE/records/mkos10.h"
#include "CMN_FILE/records/msgm02.h"
#include "CMN_FILE/records/mskm01.h"
#include "CMN_FILE/records/mtax01.h"
#include "CMN_FILE/records/mtax02.h"
#include "CMN_FILE/records/mtax03.h"
#include "CMN_FILE/records/mtax11.h"
#include "CMN_FILE/records/mtax12.h"
#include "CMN_FILE/records/tran01.h"
#include "CMN_FILE/records/zan01.h"
#include "CMN_FILE/records/zan040.h"

namespace kiv {

/// The tables that a request locks besides the settings and the masters, which every request does.
struct TableMask {
  bool Covers(const TableMask& other) const {
    return journal >= other.journal && awaiting >= other.awaiting && secondary >= other.secondary;
  }

  bool journal = false;  ///< With its tax lines, its history and the five totals.
  bool awaiting = false;
  bool secondary = false;
};

TableMask BuildTableMask(const DenWriteRequest& request);

/// A record set for every table that the engine can touch. None stays open between two steps.
struct PostingTables {
  PostingTables(CCommonDatabase& database, CDbErrorInfo& errorRecord,
                const DenWriteRequest& request);

  /// Each takes exclusive locks until the transaction ends, in the order that every writer of
  /// vouchers keeps. They first define the additional columns, unless `undefined` is null.
  void OpenTables(const ExtraColumnLists* undefined);
  void OpenWriteTables(const ExtraColumnLists* undefined);

  CCommonDatabase& connection;
  CDbErrorInfo& dbError;
  const TableMask mask;
  const bool intoLogTable;

  CBTran01 tran01{connection};
  CBMhead1 mhead1{connection};
  CBInfsf0 infsf0{connection};
  CBInfsf1 infsf1{connection};
  CBInfsf4 infsf4{connection};
  CBInfsf5 infsf5{connection};

  CBMskm01 mskm01{connection};
  CBMhjm01 mhjm01{connection};
  CBMbnm01 mbnm01{connection};
  CBMgnb10 mgnb10{connection};
  CBMkos10 mkos10{connection};
  CBMgys10 mgys10{connection};
  CBMtax01 mtax01{connection};
  CBMtax02 mtax02{connection};
  CBMtax03 mtax03{connection};

  CBDskf journal{connection};
  CBDskf journalHistory{connection};
  CBDskf awaiting{connection};
  CBDskf secondary{connection};
  CBDskz taxLines{connection};
  CBDskz taxLineHistory{connection};

  CBZan01 zan01t{connection};
  CBMsgm02 msgm02{connection};
  CBMtax11 mtax11{connection};
  CBMtax12 mtax12{connection};
  CBZan040 zan040{connection};
};

}  // namespace kiv
