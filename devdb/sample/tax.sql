WITH class (code, name, short, rate_entry, new_rate, old_rate, taxable, credit, by_kind) AS (VALUES
  (0, '対象外',           '外', 0, ' 0.00', ' 0.00', 0, 0, 0),
  (1, '課税仕入',         '仕', 1, '10.00', ' 8.00', 1, 0, 0),
  (2, '課税売上',         '売', 1, '10.00', ' 8.00', 2, 1, 1),
  (3, '課税仕入経過措置', '経', 2, '10.00', ' 8.00', 1, 0, 0),
  (4, '非課税',           '非', 0, ' 0.00', ' 0.00', 0, 0, 0))
INSERT INTO rmtax01 (tiZKbn, sNm, sRNm, tiZRtKb, sNewZei, sOldZei, tiIsKazKbn, tiIsKrKs, tiJKbn)
SELECT code, printf('%-20s', name), short, rate_entry, new_rate, old_rate, taxable, credit, by_kind
FROM class;

INSERT INTO rmtax02 (tiZKbn, tiJKbn, sRNm, tiZRtKb, sNewZei, sOldZei) VALUES
  (2, 1, '一', 1, '10.00', ' 8.00'),
  (2, 2, '二', 1, '10.00', ' 8.00'),
  (2, 3, '三', 1, '10.00', ' 8.00'),
  (2, 4, '四', 1, '10.00', ' 8.00'),
  (2, 5, '五', 1, '10.00', ' 8.00');

-- Entry 2 switches in the middle of the fiscal year, so both pairs of total columns get used.
INSERT INTO rmtax03 (tiIsKazei, tiJKbn, tiIsZei,
                     tiZRtKb1, sNewZei1, sOldZei1, sIkou1,
                     tiZRtKb2, sNewZei2, sOldZei2, sIkou2,
                     sSr1, sSr2, sSr3, sSr4, sSr5)
VALUES (1, 3, 2,
        1, '10.00', ' 8.00', '201910 1',
        2, '10.00', ' 8.00', '202410 1',
        '90.00', '80.00', '70.00', '60.00', '50.00');
