-- Internal codes differ from user codes, and from master to master, so that a mix-up shows.

WITH account (internal, code, name, grp, credit, usable, funds, fund_kind,
              tax_class, rounding, cost, job_account) AS (VALUES
  (101, 1110, '現金',             11, 0, 1, 1,  0, 0, 0, 0, 0),
  (102, 1120, '普通預金',         11, 0, 1, 1,  0, 0, 0, 0, 0),
  (103, 1210, '完成工事未収入金', 13, 0, 1, 0,  2, 0, 0, 0, 0),
  (104, 1220, '出来高未収入金',   14, 0, 1, 0,  2, 0, 0, 0, 2),
  (105, 1310, '未成工事支出金',   15, 0, 1, 0, 11, 0, 0, 0, 0),
  (106, 1410, '仮払消費税',       16, 0, 1, 0, 16, 1, 0, 0, 0),
  (107, 2110, '工事未払金',       21, 1, 1, 0, 12, 0, 0, 0, 0),
  (108, 2210, '未成工事受入金',   25, 1, 1, 0,  3, 0, 0, 0, 0),
  (109, 2310, '仮受消費税',       26, 1, 1, 0,  4, 2, 0, 0, 0),
  (110, 3110, '資本金',           31, 1, 1, 0,  8, 0, 0, 0, 0),
  (111, 3210, '繰越利益剰余金',   32, 1, 1, 0,  8, 0, 0, 0, 0),
  (112, 4110, '完成工事高',       41, 1, 1, 0,  1, 2, 0, 0, 0),
  (113, 5110, '材料費',           51, 0, 1, 0, 11, 1, 0, 1, 0),
  (114, 5210, '労務費',           52, 0, 1, 0, 13, 0, 0, 1, 0),
  (115, 5310, '外注費',           53, 0, 1, 0, 14, 1, 1, 1, 0),
  (116, 6110, '消耗品費',         61, 0, 1, 0, 15, 1, 2, 0, 0),
  (117, 6120, '賃借料',           61, 0, 1, 0, 15, 3, 0, 0, 0),
  (118, 6130, '保険料',           61, 0, 1, 0, 15, 4, 0, 0, 0),
  (119, 6990, '旧雑費',           61, 0, 0, 0, 15, 1, 0, 0, 0))
INSERT INTO rmskm01 (sSnNcd, sSnUcd, sSnNm, sKeicd, tiIsKrKs, tiIsTrk, tiIsSkin,
                     tiSkinKbnKr, tiSkinKbnKs, tiIsSkinCulcKr, tiIsSkinCulcKs,
                     tiZeiCdKr, tiZeiCdKs, tiJigyoCd, tiIsZei, tiIsHasu, tiIsGenka, tiIsKjKmk)
SELECT printf('%10d', internal), printf('%6d', code), printf('%-20s', name), printf('%6d', grp),
       credit, usable, funds, fund_kind, fund_kind,
       -- Fund kinds up to 8 are receipts and the others payments; the opposite side subtracts.
       fund_kind BETWEEN 1 AND 8, fund_kind > 8,
       tax_class, tax_class, 3, iif(tax_class IN (1, 2, 3), 2, 0), rounding, cost, job_account
FROM account;

INSERT INTO rmhjm01 (sHjNcd, sHjUcd, sHjNm, sSnNcd)
SELECT printf('%10d', 1000 + sSnNcd), '000000', printf('%-20s', '共通'), sSnNcd FROM rmskm01;

WITH sub_account (internal, code, name, account) AS (VALUES
  (201, 1, '青葉銀行本店',     102),
  (202, 2, '若竹信用金庫',     102),
  (203, 3, '十和銀行駅前支店', 102),
  (204, 1, '木材',             113),
  (205, 2, '生コンクリート',   113))
INSERT INTO rmhjm01 (sHjNcd, sHjUcd, sHjNm, sSnNcd)
SELECT printf('%10d', internal), printf('%6d', code), printf('%-20s', name), printf('%10d', account)
FROM sub_account;
