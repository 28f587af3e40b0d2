-- A stored password is the 30-byte blank-padded password with its bytes reversed.
WITH person (name, reversed_password) AS (VALUES
  ('システム管理者', 'nimda'),
  ('Suzuki',         '42abneG'),
  ('山田太郎',       '10orat'),
  ('guest',          ''))
INSERT INTO wusers (sUserNm, sUserPwd)
SELECT printf('%-272s', name), printf('%30s', reversed_password) FROM person;

INSERT INTO wproinfo (tiUserNameHyj) VALUES (1);

INSERT INTO wprotectmenu (iExecMenuID, iProtectMenuID) VALUES
  -- Journal entry keeps the ledger inquiry out, but not the other way round.
  (52201, 52204),
  -- The voucher import runs alone and never beside journal entry.
  (52709, 52709), (52709, 52201), (52201, 52709),
  -- Data copy, which also stands for exclusive add-ons, never runs beside either.
  (52701, 52701), (52701, 52201), (52201, 52701), (52701, 52709), (52709, 52701);
