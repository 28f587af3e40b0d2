INSERT INTO rmhead1 (sKisyu, sKimatu, tiKaisi, tiIsMiddle, siKk, siKno,
                     tiIsVexaVer, tiIsProof, tiIsRireki)
VALUES ('2024 4 1', '2025 331', 0, 2, 28, 1, 31, 0, 1);

UPDATE rmhead1 SET
  sGeSt00 = '2024 4 1', sGeEd00 = '2024 430',
  sGeSt01 = '2024 4 1', sGeEd01 = '2024 430',
  sGeSt02 = '2024 5 1', sGeEd02 = '2024 531',
  sGeSt03 = '2024 6 1', sGeEd03 = '2024 630',
  sGeSt04 = '2024 7 1', sGeEd04 = '2024 731',
  sGeSt05 = '2024 8 1', sGeEd05 = '2024 831',
  sGeSt06 = '2024 9 1', sGeEd06 = '2024 930',
  sGeSt07 = '2024 9 1', sGeEd07 = '2024 930',
  sGeSt08 = '202410 1', sGeEd08 = '20241031',
  sGeSt09 = '202411 1', sGeEd09 = '20241130',
  sGeSt10 = '202412 1', sGeEd10 = '20241231',
  sGeSt11 = '2025 1 1', sGeEd11 = '2025 131',
  sGeSt12 = '2025 2 1', sGeEd12 = '2025 228',
  sGeSt13 = '2025 3 1', sGeEd13 = '2025 331',
  sGeSt14 = '2025 3 1', sGeEd14 = '2025 331',

  sKana = printf('%-60s', 'ﾐﾄﾞﾘｻﾞｶｹﾝｾﾂ'),
  sCoNm = printf('%-60s', 'みどり坂建設株式会社'),
  sYbn = printf('%-10s', '000-0001'),
  sAd1 = printf('%-60s', '東京都桜台市本町一丁目２番３号'),
  sYaku = printf('%-20s', '代表取締役'),
  sDaihyo = printf('%-20s', '緑川 一郎'),
  sTel = printf('%-20s', '03-0000-0001'),
  sFax = printf('%-20s', '03-0000-0002'),

  tiGn = 0,
  sHosei1 = '19261225', sGn1 = '昭和',
  sHosei2 = '1989 1 8', sGn2 = '平成',
  sHosei3 = '2019 5 1', sGn3 = '令和',

  sHSncd       = '       106',
  sUSncd       = '       109',
  sMisyuSncd   = '       103',
  sMibaSncd    = '       107',
  sSihonSncd   = '       110',
  sZenkuriSncd = '       111',
  sMiseiSncd   = '       105', sMiseiHjcd = '      1105',
  sKojiSncd    = '       112', sKojiHjcd  = '      1112';

INSERT INTO rinfsf0 (sAtno, sAtnoK, sAtnoJ, sListNo)
VALUES ('         0', '         0', '         0', '         0');

INSERT INTO rinfsf4 (sZevAtno) VALUES ('         0');

INSERT INTO rinfsf1 (tiIsSsBn, tiIsDnBn, tiIsNo, tiIsKoBcd,
                     sNkBncd, sNkSncd, sNkHncd, sSkBncd, sSkSncd, sSkHncd)
VALUES (0, 0, 0, 0,
        '       300', '       101', '      1101', '       300', '       101', '      1101');

-- Period kinds: 32 opening, 64 ordinary, 96 closing.
INSERT INTO rinfsf3 (tiMonthKbnSt, sDnDateSt, tiMonthKbnEd, sDnDateEd, tiIsLock)
VALUES (32, '2024 4 1', 96, '2025 331', 0);

WITH voucher_type (code) AS (VALUES (0), (1), (4)),
     series (yearly, period, kind) AS (VALUES
       (0,  1, 32), (0,  1, 64), (0,  2, 64), (0,  3, 64), (0,  3, 96),
       (0,  4, 64), (0,  5, 64), (0,  6, 64), (0,  6, 96),
       (0,  7, 64), (0,  8, 64), (0,  9, 64), (0,  9, 96),
       (0, 10, 64), (0, 11, 64), (0, 12, 64), (0, 12, 96),
       (1,  0,  0))
INSERT INTO rinfsf5 (tiIsDnBn, tiDnYt, tiMonth, tiMonthKbn, sDno)
SELECT yearly, code, period, kind, '     0' FROM voucher_type, series ORDER BY 1, 2, 3, 4;

WITH label (code, name, standard) AS (VALUES
  (3, '現場', 'プロジェクト'),
  (4, '工種', '工種'),
  (5, '業者', '取引先'))
INSERT INTO rnininm (siNiniCd, sNiniNm, sNiniNmDef)
SELECT code, printf('%-12s', name), printf('%-12s', standard) FROM label;

INSERT INTO rtran01 (sCreate) VALUES (' ');
