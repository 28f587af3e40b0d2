-- The information database of an edition. waddmenu is missing on purpose: execctl creates it.

-- Running menu functions.
CREATE TABLE wclientmenu (
  siCltNo smallint, sUserNm char(36), sComputerNm char(15), sDbNm char(10), iMenuID int
);
CREATE INDEX wclientmenu_client ON wclientmenu (siCltNo, iMenuID);
CREATE INDEX wclientmenu_menu ON wclientmenu (iMenuID);

-- While iExecMenuID runs on a company database, iProtectMenuID must not start on it.
CREATE TABLE wprotectmenu (
  iExecMenuID int, iProtectMenuID int
);
CREATE INDEX wprotectmenu_pair ON wprotectmenu (iExecMenuID, iProtectMenuID);

CREATE TABLE wusers (
  tiType tinyint, sUserNm char(272), sUserPwd char(30), tiTokken tinyint, tiPwdChg tinyint,
  biRight00 binary(48), biRight01 binary(48), biRight02 binary(48), biRight03 binary(48),
  biRight04 binary(48), biRight05 binary(48), biRight06 binary(48), biRight07 binary(48),
  biRight08 binary(48), biRight09 binary(48), biRight10 binary(48), biRight11 binary(48)
);
CREATE UNIQUE INDEX wusers_name ON wusers (sUserNm);

-- Product settings: one row. The host has more columns, which nothing here reads.
CREATE TABLE wproinfo (
  tiUserNameHyj tinyint
);
