/* The public headers must compile as strict C, alone and together, with the hosts' layouts. */

#include "execctl.h"
#include "jvimport.h"

typedef char ResultHas42Bytes[sizeof(JvImportResult) == 42 ? 1 : -1];
typedef char ColumnHas262Bytes[sizeof(JvImportColumn) == 262 ? 1 : -1];
typedef char NumberingHas10Bytes[sizeof(JvImportNumbering) == 10 ? 1 : -1];
