#pragma once

#include <string>
#include <string_view>

#include "CMN_FILE/records/infsf1.h"
#include "CMN_FILE/records/infsf3.h"
#include "CMN_FILE/records/mbnm01.h"
#include "CMN_FILE/records/mgnb10.h"
#include "CMN_FILE/records/mgys10.h"
#include "CMN_FILE/records/mhead1.h"
#include "CMN_FILE/records/mhjm01.h"
#include "CMN_FILE/records/mkos10.h"
#include "CMN_FILE/records/mskm01.h"
#include "CMN_FILE/records/mtax01.h"
#include "CMN_FILE/records/nininm.h"
#include "CMN_FILE/records/read_context.h"

// Each reads one row without locks and answers kOk, kNoRow or the status of the failure.
namespace kiv {

// The first row of a table. The record is cleared first.
DbStatus GetHead1Record(Mhead1Record& record, const ReadContext& context);
DbStatus GetHead1VexaRecord(Mhead1Record& record, const ReadContext& context);
DbStatus GetInfsf1Record(Infsf1Record& record, const ReadContext& context);
DbStatus GetInfsf3Record(Infsf3Record& record, const ReadContext& context);

// A row by its code in the stored form. The record is written only when it is found.
DbStatus GetSkm01Record(std::string_view code, Mskm01Record& record, CodeKind kind,
                        const ReadContext& context);
DbStatus GetBnm01Record(std::string_view code, Mbnm01Record& record, CodeKind kind,
                        const ReadContext& context);
DbStatus GetKos10Record(std::string_view code, Mkos10Record& record, CodeKind kind,
                        const ReadContext& context);
DbStatus GetGys10Record(std::string_view code, Mgys10Record& record, CodeKind kind,
                        const ReadContext& context);
/// The account's internal code counts only with a user code.
DbStatus GetHjm01Record(std::string_view account, std::string_view code, Mhjm01Record& record,
                        CodeKind kind, const ReadContext& context);
/// The branch counts only with a user code.
DbStatus GetGnb10Record(std::string_view code, std::string_view branch, Mgnb10Record& record,
                        CodeKind kind, const ReadContext& context);
DbStatus GetTax01Record(std::uint8_t tiZKbn, std::uint16_t siIsCng, Mtax01Record& record,
                        const ReadContext& context);

/// The record is cleared first, and a missing label is always reported.
DbStatus GetNininmRecord(ItemLabel label, NininmRecord& record, const ReadContext& context);

}  // namespace kiv
