#pragma once

// Macros, because the resource compiler reads them too.
#define IDD_EXEC_CTRL 146
#define IDC_BLOCKING_LIST 1200
#define IDC_EXPLANATION 1202
#define IDC_FRAME 65535
