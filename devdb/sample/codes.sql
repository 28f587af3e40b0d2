-- Some names hold 能, 十, 表 or ポ, whose trail bytes are a backslash and a bar.

WITH department (internal, code, name) AS (VALUES
  (300, '000000', '共通'),
  (301, '    10', '建築部'),
  (302, '    20', '土木部'),
  (303, '    30', '総務部'))
INSERT INTO rmbnm01 (sBnNcd, sBnUcd, sBnNm)
SELECT printf('%10d', internal), code, printf('%-20s', name) FROM department;

WITH site (internal, code, branch, name, manager, starts, ends, contract) AS (VALUES
  (400, '000000000', '000', '共通',                 '',     '2024 4 1', '2025 331',        0),
  (401, ' 00001001', ' 00', '桜台マンション新築',   '佐藤', '2024 415', '2025 228', 88000000),
  (402, ' 00001001', ' 01', '桜台マンション外構',   '佐藤', '202411 1', '2025 315',  6600000),
  (403, ' 00001234', ' 05', '市道十号線舗装補修',   '高橋', '2024 6 3', '20241129', 13200000),
  (404, ' 00002001', ' 00', '能見邸カーポート増築', '伊藤', '2024 9 2', '20241031',  1650000))
INSERT INTO rmgnb10 (sGnNcd, sFstGnUcd, sScdGnUcd, sGnNm, sGnTanNm, sStYotei, sEdYotei,
                     dcKyakuKin0, sKnNcd)
SELECT printf('%12d', internal), code, branch, printf('%-50s', name), printf('%-16s', manager),
       starts, ends, contract, printf('%10d', 500)
FROM site;

WITH work_type (internal, code, name) AS (VALUES
  (500, '000000', '共通'),
  (501, '  0001', '仮設工事'),
  (502, '  0002', '基礎工事'),
  (503, '  0012', '木工事'),
  (504, '  0020', '表層舗装工事'))
INSERT INTO rmkos10 (sKnNcd, sKnUcd, sKnNm)
SELECT printf('%10d', internal), code, printf('%-16s', name) FROM work_type;

WITH vendor (internal, code, name, contact) AS (VALUES
  (600, '000000000', '共通',               ''),
  (601, ' 00000001', '丸森建材株式会社',   '森'),
  (602, ' 00000012', '有限会社能勢工務店', '能勢'),
  (603, ' 00000305', '北浜ポンプ工業',     '浜田'))
INSERT INTO rmgys10 (sLnNcd, sLnUcd, sLnNm, sLnTanNm)
SELECT printf('%10d', internal), code, printf('%-30s', name), printf('%-16s', contact) FROM vendor;
