# Turns SQL Server's column types into SQLite columns that refuse what SQL Server would refuse.
# Every column is NOT NULL. The defaults let sample data and tests name only what matters.
/^ *--/b
s/(\w+) char\(([0-9]+)\)/\1 TEXT NOT NULL COLLATE RTRIM DEFAULT (printf('%\2s', '')) CHECK (length(CAST(\1 AS BLOB)) <= \2)/g
s/(\w+) binary\(([0-9]+)\)/\1 BLOB NOT NULL DEFAULT (zeroblob(\2)) CHECK (length(\1) <= \2)/g
s/(\w+) tinyint\b/\1 INTEGER NOT NULL DEFAULT 0 CHECK (\1 BETWEEN 0 AND 255)/g
s/(\w+) smallint\b/\1 INTEGER NOT NULL DEFAULT 0 CHECK (\1 BETWEEN -32768 AND 32767)/g
s/(\w+) int\b/\1 INTEGER NOT NULL DEFAULT 0 CHECK (\1 BETWEEN -2147483648 AND 2147483647)/g
s/(\w+) decimal\(18,0\)/\1 INTEGER NOT NULL DEFAULT 0 CHECK (abs(\1) < 1000000000000000000)/g
s/(\w+) decimal\(18,2\)/\1 REAL NOT NULL DEFAULT 0 CHECK (abs(\1) < 10000000000000000)/g
s/^\);/) STRICT;/
