-- Monthly totals. tiMonth is the period number and tiMonthKbn the period kind.

-- Account balances.
CREATE TABLE rzan01t (
  sBnNcd char(10), sSnNcd char(10), sHjNcd char(10),
  sGnNcd char(12), sKnNcd char(10), sLnNcd char(10), tiMonth tinyint, tiMonthKbn tinyint,
  dcHsNkKr decimal(18,0), dcHsNkKs decimal(18,0), dcHsKmKr decimal(18,0), dcHsKmKs decimal(18,0)
);
CREATE UNIQUE INDEX rzan01t_key
  ON rzan01t (sBnNcd, sSnNcd, sHjNcd, sGnNcd, sKnNcd, sLnNcd, tiMonth, tiMonthKbn);

-- Receipts of job sites.
CREATE TABLE rzan040 (
  sGnNcd char(12), tiIsProcess tinyint, sBnNcd char(10), sKnNcd char(10),
  tiMonth tinyint, tiMonthKbn tinyint, dcNyuKin decimal(18,0)
);
CREATE UNIQUE INDEX rzan040_key
  ON rzan040 (sGnNcd, tiMonth, tiMonthKbn, sBnNcd, sKnNcd, tiIsProcess);

-- Fund movements.
CREATE TABLE rmsgm02 (
  sBnNcd char(10), tiSKbn tinyint, tiMonth tinyint, tiMonthKbn tinyint,
  dcHsNk decimal(18,0), dcHsKm decimal(18,0)
);
CREATE UNIQUE INDEX rmsgm02_key ON rmsgm02 (sBnNcd, tiSKbn, tiMonth, tiMonthKbn);

-- Tax by class, at the new and at the old rate.
CREATE TABLE rmtax11 (
  tiZKbn tinyint, siIsCng smallint, tiMonth tinyint, tiMonthKbn tinyint,
  dcNewKnNk decimal(18,0), dcNewKnZei decimal(18,0),
  dcOldKnNk decimal(18,0), dcOldKnZei decimal(18,0)
);
CREATE UNIQUE INDEX rmtax11_key ON rmtax11 (tiZKbn, siIsCng, tiMonth, tiMonthKbn);

-- Tax by class and business kind.
CREATE TABLE rmtax12 (
  tiZKbn tinyint, tiJKbn tinyint, siIsCng smallint, tiMonth tinyint, tiMonthKbn tinyint,
  dcNewKnNk decimal(18,0), dcNewKnZei decimal(18,0),
  dcOldKnNk decimal(18,0), dcOldKnZei decimal(18,0)
);
CREATE UNIQUE INDEX rmtax12_key ON rmtax12 (tiZKbn, tiJKbn, siIsCng, tiMonth, tiMonthKbn);
