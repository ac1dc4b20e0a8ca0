-- Sample database: a small builders' merchant's stock, its accounts and the stock details.
-- Text columns compare without regard to case; dates are ISO text, Yes/No columns hold 0 or 1.
PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;

CREATE TABLE [Account Table] (
  [Account #] TEXT(7) COLLATE NOCASE UNIQUE NOT NULL,
  [Account Description] TEXT(30) COLLATE NOCASE,
  [Department] TEXT(20) COLLATE NOCASE,
  [Budget] CURRENCY,
  [Opened] DATETIME,
  [Active] YESNO
);

CREATE TABLE [Stock Code Table] (
  [Stock Code] TEXT(15) COLLATE NOCASE UNIQUE NOT NULL,
  [Stock Code Description] TEXT(30) COLLATE NOCASE,
  [Quantity On Hand] LONG,
  [Total Cost] CURRENCY,
  [Account #] TEXT(7) COLLATE NOCASE
);

CREATE TABLE [Stock Detail] (
  [Stock Code] TEXT(15) COLLATE NOCASE UNIQUE NOT NULL,
  [Bin] TEXT(6) COLLATE NOCASE,
  [Supplier] TEXT(255) COLLATE NOCASE,
  [Last Count] TEXT(8) COLLATE NOCASE,
  [Last Received] TEXT(12) COLLATE NOCASE,
  [Last Sold] DATETIME,
  [Taxable] YESNO,
  [Lead Days] BYTE,
  [Reorder Level] SHORT,
  [Units Sold YTD] LONG,
  [Unit Price] CURRENCY,
  [Weight Kg] SINGLE,
  [Markup] DOUBLE,
  [Notes] LONGTEXT
);

INSERT INTO [Account Table] VALUES ('1200-10', 'Fasteners and Fixings', 'Hardware', 18500.00, '2019-03-01 00:00:00', 1);
INSERT INTO [Account Table] VALUES ('1200-20', 'Hand Tools', 'Hardware', 12250.00, '2019-03-01 00:00:00', 1);
INSERT INTO [Account Table] VALUES ('1300-10', 'Electrical Supplies', 'Electrical', 21000.00, '2020-06-15 00:00:00', 1);
INSERT INTO [Account Table] VALUES ('1400-10', 'Plumbing Fittings', 'Plumbing', 15750.00, '2020-09-01 00:00:00', 1);
INSERT INTO [Account Table] VALUES ('1500-10', 'Paint and Finishes', 'Decorating', 9800.00, '2021-01-04 00:00:00', 1);
INSERT INTO [Account Table] VALUES ('1600-10', 'Safety Equipment', 'Workwear & Safety', 7400.00, '2022-04-11 00:00:00', 1);
INSERT INTO [Account Table] VALUES ('1900-90', 'Discontinued Lines', 'Clearance', 0.00, '2018-07-02 00:00:00', 0);

INSERT INTO [Stock Code Table] VALUES ('BOLT-M6-25', 'Hex bolt M6 x 25mm zinc', 1450, 119.63, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('BOLT-M8-40', 'Hex bolt M8 x 40mm zinc', 980, 144.55, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('BOLT-M10-60', 'Hex bolt M10 x 60mm galvanised', 420, 132.30, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('NUT-M6', 'Hex nut M6 zinc', 2600, 54.60, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('NUT-M8', 'Hex nut M8 zinc', 1875, 62.81, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('NUT-M10-NYL', 'Nyloc nut M10 stainless', 640, 120.96, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('WASH-M6-FLAT', 'Flat washer M6 zinc', 3100, 29.45, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('WASH-M8-SPR', 'Spring washer M8', 1200, 19.20, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('SCR-WD-4X40', 'Wood screw 4 x 40mm pozi', 5400, 99.90, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('SCR-WD-5X60', 'Wood screw 5 x 60mm pozi', 2250, 76.50, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('SCR-MC-M4-12', 'Machine screw M4 x 12mm pan', 900, 24.75, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('ANCH-PLUG-6', 'Wall plug 6mm brown', 4800, 57.60, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('RIVET-4X10', 'Pop rivet 4 x 10mm aluminium', 0, 0.00, '1200-10');
INSERT INTO [Stock Code Table] VALUES ('HAM-CLAW-16', 'Claw hammer 16oz fibreglass', 36, 282.60, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('SCRDR-SET-6', 'Screwdriver set of 6', 48, 297.60, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('SPAN-COMB-13', 'Combination spanner 13mm', 60, 177.00, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('SPAN-ADJ-250', 'Adjustable spanner 250mm', 25, 210.00, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('PLIER-COMB-200', 'Combination pliers 200mm', 40, 226.00, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('TAPE-5M', 'Tape measure 5m', 85, 263.50, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('LEVEL-600', 'Spirit level 600mm', 18, 175.50, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('SAW-HAND-550', 'Hand saw 550mm 8tpi', 22, 195.80, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('CHIS-SET-4', 'Wood chisel set of 4', 14, 199.50, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('KNIFE-UTIL', 'Retractable utility knife', 120, 222.00, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('HEX-KEY-SET', 'Metric hex key set of 9', 55, 187.00, '1200-20');
INSERT INTO [Stock Code Table] VALUES ('CABLE-TE-2.5', 'Twin & earth 2.5mm 100m drum', 12, 822.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('CABLE-TE-1.5', 'Twin & earth 1.5mm 100m drum', 15, 663.75, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('SOCK-DBL-WHT', 'Double socket switched white', 140, 371.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('SW-1G-2W', '1 gang 2 way light switch', 160, 224.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('FUSE-13A-10', 'Plug fuse 13A pack of 10', 75, 86.25, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('PLUG-13A', 'Rewireable plug 13A white', 210, 199.50, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('LAMP-LED-E27', 'LED lamp E27 9W warm white', 300, 525.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('LAMP-LED-GU10', 'LED lamp GU10 5W cool white', 260, 351.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('JBOX-30A', 'Junction box 30A 4 terminal', 95, 114.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('CONN-LEVER-5', 'Lever connector 5 way', 500, 190.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('TAPE-PVC-BLK', 'PVC insulating tape black', 180, 75.60, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('CU-8WAY', 'Consumer unit 8 way', 6, 384.00, '1300-10');
INSERT INTO [Stock Code Table] VALUES ('PIPE-CU-15-3', 'Copper pipe 15mm x 3m', 70, 686.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('PIPE-CU-22-3', 'Copper pipe 22mm x 3m', 45, 738.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('ELB-CU-15', 'Copper elbow 15mm end feed', 400, 116.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('TEE-CU-15', 'Copper equal tee 15mm', 250, 112.50, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('COMP-15-STR', 'Compression coupler 15mm', 180, 225.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('VALVE-ISO-15', 'Isolating valve 15mm', 90, 189.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('TAP-BAS-CHR', 'Basin tap pair chrome', 8, 220.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('PTFE-TAPE', 'PTFE thread tape 12m', 350, 63.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('TRAP-BOT-32', 'Bottle trap 32mm', 40, 94.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('WASTE-40-3', 'Waste pipe 40mm x 3m grey', 30, 138.00, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('SILICONE-WHT', 'Silicone sealant white 310ml', 110, 247.50, '1400-10');
INSERT INTO [Stock Code Table] VALUES ('PNT-EM-WHT-5', 'Vinyl matt emulsion white 5L', 42, 470.40, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('PNT-EM-MAG-2', 'Matt emulsion magnolia 2.5L', 36, 268.20, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('PNT-GLS-WHT-1', 'Gloss paint white 750ml', 54, 286.20, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('PNT-PRM-WOOD', 'Wood primer undercoat 750ml', 28, 166.60, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('VARN-SATIN-1', 'Satin varnish clear 750ml', 20, 136.00, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('BRSH-SET-5', 'Paint brush set of 5', 64, 249.60, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('ROLL-KIT-9', 'Roller and tray kit 9in', 38, 180.50, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('WHSP-5L', 'White spirit 5L', 16, 113.60, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('MASK-TAPE-25', 'Masking tape 25mm x 50m', 140, 119.00, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('FILLER-600', 'Multi-purpose filler 600g', 50, 130.00, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('SANDP-ASST', 'Sandpaper assorted pack of 10', 90, 175.50, '1500-10');
INSERT INTO [Stock Code Table] VALUES ('GLOV-NIT-L', 'Nitrile gloves large box 100', 60, 252.00, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('GLOV-RIG-10', 'Rigger gloves size 10', 150, 112.50, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('GOGG-CLR', 'Safety goggles clear', 80, 128.00, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('EARDEF-SNR30', 'Ear defenders SNR 30', 24, 132.00, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('MASK-FFP2-10', 'FFP2 dust mask pack of 10', 70, 343.00, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('HAT-HARD-WHT', 'Hard hat white vented', 35, 133.00, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('VEST-HV-XL', 'Hi-vis vest yellow XL', 110, 99.00, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('BOOT-S3-9', 'Safety boots S3 size 9', 12, 258.00, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('KNEE-PADS', 'Knee pads gel', 30, 187.50, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('FAK-10', 'First aid kit 10 person', 18, 169.20, '1600-10');
INSERT INTO [Stock Code Table] VALUES ('HINGE-BRS-75', 'Brass butt hinge 75mm pair', 9, 21.60, '1900-90');
INSERT INTO [Stock Code Table] VALUES ('TORCH-FILAM', 'Filament torch 2 x D cell', 4, 12.60, '1900-90');

INSERT INTO [Stock Detail] VALUES ('BOLT-M6-25', 'A01-01', 'Northgate Fixings Ltd', '20240324', '202401271345', '2024-04-22 08:49:04', 1, 21, 435, 1528, 0.1114, 0.008, 1.35, 'Counted during the spring stock take; two cartons found behind the returns shelf.');
INSERT INTO [Stock Detail] VALUES ('BOLT-M8-40', 'A01-02', 'Northgate Fixings Ltd', '20240405', '202402040800', '2024-04-04 15:24:26', 1, 2, 196, 1024, 0.2655, 0.021, 1.8, 'Customer favourite for trade counter sales; keep a full facing on the front rack.');
INSERT INTO [Stock Detail] VALUES ('BOLT-M10-60', 'A01-03', 'Northgate Fixings Ltd', '20240307', '202401231100', '2024-04-22 09:03:36', 1, 10, 105, 392, 0.4725, 0.046, 1.5, NULL);
INSERT INTO [Stock Detail] VALUES ('NUT-M6', 'A01-04', 'Northgate Fixings Ltd', '20240306', '202401251200', '2024-04-15 10:27:34', 1, 2, 780, 4245, 0.0305, 0.002, 1.45, 'Slow seller outside the summer months. Review the reorder level each quarter.');
INSERT INTO [Stock Detail] VALUES ('NUT-M8', 'A01-05', 'Northgate Fixings Ltd', '20240310', '202402011315', '2024-04-05 17:20:45', 1, 2, 562, 1801, 0.0503, 0.005, 1.5, 'Check the batch label on delivery: one consignment arrived with the wrong finish.');
INSERT INTO [Stock Detail] VALUES ('NUT-M10-NYL', 'A01-06', 'Northgate Fixings Ltd', '20240404', '202403161415', '2024-04-26 13:21:29', 1, 10, 160, 1136, 0.2835, 0.011, 1.5, NULL);
INSERT INTO [Stock Detail] VALUES ('WASH-M6-FLAT', 'A02-01', 'Northgate Fixings Ltd', '20240315', '202402080845', '2024-04-20 13:07:33', 1, 7, 775, 8585, 0.0152, 0.001, 1.6, 'Heavy item. Store on the lower shelf and use the trolley for orders over ten units.');
INSERT INTO [Stock Detail] VALUES ('WASH-M8-SPR', 'A02-02', 'Northgate Fixings Ltd', '20240411', '202401170915', '2024-04-18 15:08:10', 1, 21, 300, 1452, 0.032, 0.002, 2.0, 'Counted during the spring stock take; two cartons found behind the returns shelf.');
INSERT INTO [Stock Detail] VALUES ('SCR-WD-4X40', 'A02-03', 'Northgate Fixings Ltd', '20240330', '202401130830', '2024-04-26 13:21:21', 1, 14, 1350, 12985, 0.037, 0.004, 2.0, NULL);
INSERT INTO [Stock Detail] VALUES ('SCR-WD-5X60', 'A02-04', 'Northgate Fixings Ltd', '20240308', '202401191145', '2024-04-17 09:06:03', 1, 14, 675, 3680, 0.068, 0.009, 2.0, 'Supplier changed packaging in March, so older cartons show a different barcode.');
INSERT INTO [Stock Detail] VALUES ('SCR-MC-M4-12', 'A02-05', 'Northgate Fixings Ltd', '20240322', '202402261300', '2024-04-02 15:52:22', 1, 3, 270, 1004, 0.0371, 0.002, 1.35, 'Slow seller outside the summer months. Review the reorder level each quarter.');
INSERT INTO [Stock Detail] VALUES ('ANCH-PLUG-6', 'A02-06', 'Northgate Fixings Ltd', '20240317', '202402130930', '2024-04-25 12:13:25', 1, 7, 1200, 4884, 0.024, 0.001, 2.0, NULL);
INSERT INTO [Stock Detail] VALUES ('RIVET-4X10', 'A03-01', 'Northgate Fixings Ltd', '20240329', '202403181145', NULL, 1, 3, 2, 0, 0.0368, 0.001, 1.6, 'Bundled with the weekend promotion leaflet; expect higher sales after each mailing.');
INSERT INTO [Stock Detail] VALUES ('HAM-CLAW-16', 'B01-01', 'Carrow Tool Company', '20240330', '202402221330', '2024-04-09 10:34:05', 1, 3, 7, 51, 11.77, 0.72, 1.5, 'Heavy item. Store on the lower shelf and use the trolley for orders over ten units.');
INSERT INTO [Stock Detail] VALUES ('SCRDR-SET-6', 'B01-02', 'Carrow Tool Company', '20240304', '202403101015', '2024-04-10 12:48:00', 1, 3, 12, 107, 10.85, 0.54, 1.75, NULL);
INSERT INTO [Stock Detail] VALUES ('SPAN-COMB-13', 'B01-03', 'Carrow Tool Company', '20240312', '202403130815', '2024-04-16 14:41:25', 1, 7, 15, 64, 5.31, 0.11, 1.8, 'Customer favourite for trade counter sales; keep a full facing on the front rack.');
INSERT INTO [Stock Detail] VALUES ('SPAN-ADJ-250', 'B01-04', 'Carrow Tool Company', '20240307', '202402010830', '2024-04-08 15:31:10', 1, 2, 6, 60, 11.76, 0.38, 1.4, 'Supplier changed packaging in March, so older cartons show a different barcode.');
INSERT INTO [Stock Detail] VALUES ('PLIER-COMB-200', 'B01-05', 'Carrow Tool Company', '20240304', '202401271600', '2024-04-05 14:12:39', 1, 2, 8, 126, 10.17, 0.31, 1.8, NULL);
INSERT INTO [Stock Detail] VALUES ('TAPE-5M', 'B02-01', 'Carrow Tool Company', '20240313', '202402091300', '2024-04-21 14:12:30', 1, 2, 17, 262, 6.2, 0.19, 2.0, 'Check the batch label on delivery: one consignment arrived with the wrong finish.');
INSERT INTO [Stock Detail] VALUES ('LEVEL-600', 'B02-02', 'Carrow Tool Company', '20240403', '202403091215', '2024-04-04 10:27:06', 1, 14, 4, 50, 19.5, 0.45, 2.0, 'Bundled with the weekend promotion leaflet; expect higher sales after each mailing.');
INSERT INTO [Stock Detail] VALUES ('SAW-HAND-550', 'B02-03', 'Carrow Tool Company', '20240314', '202403140745', '2024-04-08 17:00:23', 1, 3, 6, 49, 12.02, 0.6, 1.35, NULL);
INSERT INTO [Stock Detail] VALUES ('CHIS-SET-4', 'B02-04', 'Carrow Tool Company', '20240406', '202402150845', '2024-04-24 12:27:33', 1, 5, 2, 24, 21.38, 0.82, 1.5, 'Counted during the spring stock take; two cartons found behind the returns shelf.');
INSERT INTO [Stock Detail] VALUES ('KNIFE-UTIL', 'B02-05', 'Carrow Tool Company', '20240407', '202403171530', '2024-04-12 11:48:39', 1, 21, 24, 357, 3.33, 0.12, 1.8, 'Customer favourite for trade counter sales; keep a full facing on the front rack.');
INSERT INTO [Stock Detail] VALUES ('HEX-KEY-SET', 'B02-06', 'Carrow Tool Company', '20240318', '202402021545', '2024-04-17 14:04:46', 1, 2, 11, 161, 6.8, 0.23, 2.0, NULL);
INSERT INTO [Stock Detail] VALUES ('CABLE-TE-2.5', 'C01-01', 'Brightline Electrical Wholesale', '20240320', '202402011300', '2024-04-16 13:57:23', 1, 2, 2, 12, 137, 11.8, 2.0, 'Slow seller outside the summer months. Review the reorder level each quarter.');
INSERT INTO [Stock Detail] VALUES ('CABLE-TE-1.5', 'C01-02', 'Brightline Electrical Wholesale', '20240316', '202402201045', '2024-04-17 08:01:30', 1, 14, 3, 44, 61.95, 8.2, 1.4, 'Check the batch label on delivery: one consignment arrived with the wrong finish.');
INSERT INTO [Stock Detail] VALUES ('SOCK-DBL-WHT', 'C01-03', 'Brightline Electrical Wholesale', '20240311', '202402261030', '2024-04-17 11:02:27', 1, 21, 42, 237, 4.77, 0.16, 1.8, NULL);
INSERT INTO [Stock Detail] VALUES ('SW-1G-2W', 'C01-04', 'Brightline Electrical Wholesale', '20240402', '202402280845', '2024-04-25 10:42:10', 1, 3, 32, 193, 2.8, 0.08, 2.0, 'Heavy item. Store on the lower shelf and use the trolley for orders over ten units.');
INSERT INTO [Stock Detail] VALUES ('FUSE-13A-10', 'C01-05', 'Brightline Electrical Wholesale', '20240313', '202403081300', '2024-04-06 10:14:01', 1, 2, 22, 191, 1.67, 0.04, 1.45, 'Counted during the spring stock take; two cartons found behind the returns shelf.');
INSERT INTO [Stock Detail] VALUES ('PLUG-13A', 'C02-01', 'Brightline Electrical Wholesale', '20240331', '202402011045', '2024-04-02 12:17:13', 1, 5, 63, 304, 1.6625, 0.07, 1.75, NULL);
INSERT INTO [Stock Detail] VALUES ('LAMP-LED-E27', 'C02-02', 'Brightline Electrical Wholesale', '20240320', '202403171400', '2024-04-28 10:14:03', 1, 14, 75, 967, 3.15, 0.06, 1.8, 'Supplier changed packaging in March, so older cartons show a different barcode.');
INSERT INTO [Stock Detail] VALUES ('LAMP-LED-GU10', 'C02-03', 'Brightline Electrical Wholesale', '20240405', '202401241600', '2024-04-06 16:56:32', 1, 2, 65, 753, 1.82, 0.04, 1.35, 'Slow seller outside the summer months. Review the reorder level each quarter.');
INSERT INTO [Stock Detail] VALUES ('JBOX-30A', 'C02-04', 'Brightline Electrical Wholesale', '20240313', '202401300945', '2024-04-17 10:03:35', 1, 2, 23, 251, 2.4, 0.05, 2.0, NULL);
INSERT INTO [Stock Detail] VALUES ('CONN-LEVER-5', 'C02-05', 'Brightline Electrical Wholesale', '20240310', '202401151115', '2024-04-08 12:43:02', 1, 21, 100, 1085, 0.513, 0.01, 1.35, 'Bundled with the weekend promotion leaflet; expect higher sales after each mailing.');
INSERT INTO [Stock Detail] VALUES ('TAPE-PVC-BLK', 'C02-06', 'Brightline Electrical Wholesale', '20240308', '202403041230', '2024-04-21 16:37:38', 1, 10, 36, 480, 0.84, 0.03, 2.0, 'Heavy item. Store on the lower shelf and use the trolley for orders over ten units.');
INSERT INTO [Stock Detail] VALUES ('CU-8WAY', 'C03-01', 'Brightline Electrical Wholesale', '20240405', '202403161500', '2024-04-18 12:13:44', 1, 10, 2, 19, 96, 3.9, 1.5, NULL);
INSERT INTO [Stock Detail] VALUES ('PIPE-CU-15-3', 'D01-01', 'Severn Plumbing Supplies', '20240401', '202401251400', '2024-04-05 14:41:28', 1, 5, 14, 182, 17.64, 1.1, 1.8, 'Customer favourite for trade counter sales; keep a full facing on the front rack.');
INSERT INTO [Stock Detail] VALUES ('PIPE-CU-22-3', 'D01-02', 'Severn Plumbing Supplies', '20240308', '202402041215', '2024-04-27 10:05:57', 1, 21, 9, 150, 28.7, 1.9, 1.75, 'Supplier changed packaging in March, so older cartons show a different barcode.');
INSERT INTO [Stock Detail] VALUES ('ELB-CU-15', 'D01-03', 'Severn Plumbing Supplies', '20240313', '202402090930', '2024-04-16 11:44:47', 1, 2, 100, 1275, 0.4205, 0.02, 1.45, NULL);
INSERT INTO [Stock Detail] VALUES ('TEE-CU-15', 'D01-04', 'Severn Plumbing Supplies', '20240318', '202401281415', '2024-04-18 14:53:21', 1, 7, 50, 440, 0.63, 0.03, 1.4, 'Check the batch label on delivery: one consignment arrived with the wrong finish.');
INSERT INTO [Stock Detail] VALUES ('COMP-15-STR', 'D01-05', 'Severn Plumbing Supplies', '20240327', '202401101245', '2024-04-19 15:49:28', 1, 14, 36, 330, 2, 0.06, 1.6, 'Bundled with the weekend promotion leaflet; expect higher sales after each mailing.');
INSERT INTO [Stock Detail] VALUES ('VALVE-ISO-15', 'D02-01', 'Severn Plumbing Supplies', '20240405', '202401160915', '2024-04-27 11:54:56', 1, 2, 18, 136, 2.84, 0.09, 1.35, NULL);
INSERT INTO [Stock Detail] VALUES ('TAP-BAS-CHR', 'D02-02', 'Severn Plumbing Supplies', '20240315', '202402110930', '2024-04-28 15:12:54', 1, 14, 2, 15, 55, 1.3, 2.0, 'Counted during the spring stock take; two cartons found behind the returns shelf.');
INSERT INTO [Stock Detail] VALUES ('PTFE-TAPE', 'D02-03', 'Severn Plumbing Supplies', '20240324', '202401191145', '2024-04-03 11:07:27', 1, 2, 87, 1166, 0.252, 0.01, 1.4, 'Customer favourite for trade counter sales; keep a full facing on the front rack.');
INSERT INTO [Stock Detail] VALUES ('TRAP-BOT-32', 'D02-04', 'Severn Plumbing Supplies', '20240320', '202401181100', '2024-04-04 12:30:55', 1, 2, 10, 33, 4.23, 0.15, 1.8, NULL);
INSERT INTO [Stock Detail] VALUES ('WASTE-40-3', 'D02-05', 'Severn Plumbing Supplies', '20240321', '202401240800', '2024-04-18 12:04:07', 1, 3, 7, 28, 6.9, 0.9, 1.5, 'Slow seller outside the summer months. Review the reorder level each quarter.');
INSERT INTO [Stock Detail] VALUES ('SILICONE-WHT', 'D02-06', 'Severn Plumbing Supplies', '20240323', '202402161545', '2024-04-26 11:30:18', 1, 7, 33, 287, 3.6, 0.35, 1.6, 'Check the batch label on delivery: one consignment arrived with the wrong finish.');
INSERT INTO [Stock Detail] VALUES ('PNT-EM-WHT-5', 'E01-01', 'Harcourt Coatings', '20240326', '202401101130', '2024-04-03 08:15:01', 1, 14, 12, 96, 16.8, 6.8, 1.5, NULL);
INSERT INTO [Stock Detail] VALUES ('PNT-EM-MAG-2', 'E01-02', 'Harcourt Coatings', '20240405', '202403081115', '2024-04-16 09:48:42', 1, 21, 10, 70, 14.9, 3.5, 2.0, 'Heavy item. Store on the lower shelf and use the trolley for orders over ten units.');
INSERT INTO [Stock Detail] VALUES ('PNT-GLS-WHT-1', 'E01-03', 'Harcourt Coatings', '20240407', '202402271530', '2024-04-11 11:40:14', 1, 5, 10, 164, 7.68, 1.0, 1.45, 'Counted during the spring stock take; two cartons found behind the returns shelf.');
INSERT INTO [Stock Detail] VALUES ('PNT-PRM-WOOD', 'E01-04', 'Harcourt Coatings', '20240329', '202402210815', '2024-04-28 10:12:00', 1, 2, 8, 78, 9.52, 1.0, 1.6, NULL);
INSERT INTO [Stock Detail] VALUES ('VARN-SATIN-1', 'E01-05', 'Harcourt Coatings', '20240331', '202401280815', '2024-04-04 14:30:55', 1, 10, 6, 68, 10.2, 0.9, 1.5, 'Supplier changed packaging in March, so older cartons show a different barcode.');
INSERT INTO [Stock Detail] VALUES ('BRSH-SET-5', 'E02-01', 'Harcourt Coatings', '20240322', '202401131445', '2024-04-07 10:41:17', 1, 7, 12, 96, 6.83, 0.25, 1.75, 'Slow seller outside the summer months. Review the reorder level each quarter.');
INSERT INTO [Stock Detail] VALUES ('ROLL-KIT-9', 'E02-02', 'Harcourt Coatings', '20240408', '202402181115', '2024-04-03 13:16:13', 1, 5, 7, 30, 8.55, 0.6, 1.8, NULL);
INSERT INTO [Stock Detail] VALUES ('WHSP-5L', 'E02-03', 'Harcourt Coatings', '20240309', '202403081145', '2024-04-18 11:25:15', 1, 10, 3, 16, 9.94, 4.3, 1.4, 'Bundled with the weekend promotion leaflet; expect higher sales after each mailing.');
INSERT INTO [Stock Detail] VALUES ('MASK-TAPE-25', 'E02-04', 'Harcourt Coatings', '20240313', '202402280800', '2024-04-14 08:23:19', 1, 5, 42, 200, 1.2325, 0.12, 1.45, 'Heavy item. Store on the lower shelf and use the trolley for orders over ten units.');
INSERT INTO [Stock Detail] VALUES ('FILLER-600', 'E02-05', 'Harcourt Coatings', '20240411', '202402261230', '2024-04-25 16:26:09', 1, 5, 15, 123, 3.77, 0.65, 1.45, NULL);
INSERT INTO [Stock Detail] VALUES ('SANDP-ASST', 'E02-06', 'Harcourt Coatings', '20240306', '202403131415', '2024-04-25 16:37:08', 1, 10, 27, 210, 2.63, 0.2, 1.35, 'Customer favourite for trade counter sales; keep a full facing on the front rack.');
INSERT INTO [Stock Detail] VALUES ('GLOV-NIT-L', 'F01-01', 'Shieldwell Safety Products', '20240410', '202402060845', '2024-04-02 08:42:08', 1, 14, 15, 203, 7.56, 0.7, 1.8, 'Supplier changed packaging in March, so older cartons show a different barcode.');
INSERT INTO [Stock Detail] VALUES ('GLOV-RIG-10', 'F01-02', 'Shieldwell Safety Products', '20240401', '202401140745', '2024-04-22 17:04:43', 1, 3, 37, 226, 1.5, 0.1, 2.0, NULL);
INSERT INTO [Stock Detail] VALUES ('GOGG-CLR', 'F01-03', 'Shieldwell Safety Products', '20240308', '202403121600', '2024-04-04 16:58:04', 1, 14, 24, 166, 2.24, 0.09, 1.4, 'Check the batch label on delivery: one consignment arrived with the wrong finish.');
INSERT INTO [Stock Detail] VALUES ('EARDEF-SNR30', 'F01-04', 'Shieldwell Safety Products', '20240320', '202402071045', '2024-04-09 15:51:31', 1, 21, 6, 24, 8.8, 0.23, 1.6, 'Bundled with the weekend promotion leaflet; expect higher sales after each mailing.');
INSERT INTO [Stock Detail] VALUES ('MASK-FFP2-10', 'F01-05', 'Shieldwell Safety Products', '20240306', '202402020830', '2024-04-21 10:30:21', 0, 5, 21, 196, 7.84, 0.15, 1.6, NULL);
INSERT INTO [Stock Detail] VALUES ('HAT-HARD-WHT', 'F02-01', 'Shieldwell Safety Products', '20240412', '202401250730', '2024-04-17 09:02:31', 1, 5, 10, 37, 5.7, 0.4, 1.5, 'Counted during the spring stock take; two cartons found behind the returns shelf.');
INSERT INTO [Stock Detail] VALUES ('VEST-HV-XL', 'F02-02', 'Shieldwell Safety Products', '20240404', '202402141545', '2024-04-11 15:55:29', 1, 7, 22, 383, 1.35, 0.12, 1.5, 'Customer favourite for trade counter sales; keep a full facing on the front rack.');
INSERT INTO [Stock Detail] VALUES ('BOOT-S3-9', 'F02-03', 'Shieldwell Safety Products', '20240323', '202401181500', '2024-04-02 12:56:29', 1, 2, 3, 40, 43, 1.6, 2.0, NULL);
INSERT INTO [Stock Detail] VALUES ('KNEE-PADS', 'F02-04', 'Shieldwell Safety Products', '20240321', '202402261045', '2024-04-08 09:16:37', 1, 2, 6, 84, 10, 0.5, 1.6, 'Slow seller outside the summer months. Review the reorder level each quarter.');
INSERT INTO [Stock Detail] VALUES ('FAK-10', 'F02-05', 'Shieldwell Safety Products', '20240327', '202401241530', '2024-04-10 09:55:45', 0, 5, 3, 38, 18.8, 0.8, 2.0, 'Check the batch label on delivery: one consignment arrived with the wrong finish.');
INSERT INTO [Stock Detail] VALUES ('HINGE-BRS-75', 'G01-01', 'Various (clearance stock)', '20240329', '202401111000', NULL, 1, NULL, 0, 0, 4.8, 0.18, 2.0, NULL);
INSERT INTO [Stock Detail] VALUES ('TORCH-FILAM', 'G01-02', 'Various (clearance stock)', '20240401', '202402281215', NULL, 1, NULL, 0, 1, 5.67, 0.35, 1.8, 'Heavy item. Store on the lower shelf and use the trolley for orders over ten units.');

-- The report catalogue, so that the sample opens in the designer without the set-up wizard.
-- The tables are written as the catalogue check creates them, and the rows are what the
-- wizard writes for the sample's answers when run from the program folder (hence the plain
-- "sample.mdb" in the path columns, which nothing reads); tests/setup/samplecatalogue_test.cpp
-- keeps them so.
CREATE TABLE "Report - Index" ("ID" SMALLINT, "Database" TEXT(255) COLLATE NOCASE, "Field" TEXT(50) COLLATE NOCASE, "Table" TEXT(50) COLLATE NOCASE, "Text" TEXT(50) COLLATE NOCASE, "Default Length" SMALLINT, "Mask" TEXT(50) COLLATE NOCASE, "Numeric" YESNO, "Is Text Date" YESNO, "Formula Flag" YESNO, "Alias Name" TEXT(50) COLLATE NOCASE, "Function Code" SMALLINT, "Parameter 1" TEXT(50) COLLATE NOCASE, "Parameter 2" TEXT(50) COLLATE NOCASE, "Parameter 3" TEXT(50) COLLATE NOCASE);

CREATE TABLE "Report - Relation" ("Database1" TEXT(120) COLLATE NOCASE, "Database2" TEXT(120) COLLATE NOCASE, "Table1" TEXT(50) COLLATE NOCASE, "Table2" TEXT(50) COLLATE NOCASE, "Field1" TEXT(50) COLLATE NOCASE, "Field2" TEXT(50) COLLATE NOCASE);

CREATE TABLE "Report - Labels" ("Label Description" TEXT(50) COLLATE NOCASE, "Left Margin" SINGLE, "Top Margin" SINGLE, "Height" SINGLE, "Width" SINGLE, "Across" SINGLE, "Down" SINGLE, "Horizontal Gap" SINGLE, "Vertical Gap" SINGLE, "Paper Size" SMALLINT);

INSERT INTO [Report - Index] VALUES (1, 'sample.mdb', 'Account #', 'Account Table', 'Account Number', 7, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (2, 'sample.mdb', 'Account Description', 'Account Table', 'Account Description', 30, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (3, 'sample.mdb', 'Department', 'Account Table', 'Department', 20, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (4, 'sample.mdb', 'Budget', 'Account Table', 'Budget', 14, '###,###,##0.00', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (5, 'sample.mdb', 'Opened', 'Account Table', 'Date Opened (mm/dd/yyyy)', 10, 'mm/dd/yyyy', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (6, 'sample.mdb', 'Opened', 'Account Table', 'Date Opened (mmmm dd, yyyy)', 18, 'mmmm dd, yyyy', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (7, 'sample.mdb', 'Active', 'Account Table', 'Active Account', 5, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (8, 'sample.mdb', 'Stock Code', 'Stock Code Table', 'Stock Code', 15, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (9, 'sample.mdb', 'Stock Code', 'Stock Code Table', 'Stock Code Prefix', 4, ' ', 0, 0, 1, 'StockPrefix', 3, ' 4', '  ', '  ');
INSERT INTO [Report - Index] VALUES (10, 'sample.mdb', 'Stock Code Description', 'Stock Code Table', 'Stock Description', 30, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (11, 'sample.mdb', 'Quantity On Hand', 'Stock Code Table', 'Quantity On Hand', 11, '###,###,##0', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (12, 'sample.mdb', 'Quantity On Hand', 'Stock Code Table', 'Number of Stock Items', 11, '###,###,##0', 1, 0, 1, 'StockCount', 5, '  ', '  ', '  ');
INSERT INTO [Report - Index] VALUES (13, 'sample.mdb', 'Total Cost', 'Stock Code Table', 'Total Cost', 14, '###,###,##0.00', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (14, 'sample.mdb', 'Total Cost', 'Stock Code Table', 'Sum of Total Cost', 14, '###,###,##0.00', 1, 0, 1, 'SumTotalCost', 4, '  ', '  ', '  ');
INSERT INTO [Report - Index] VALUES (15, 'sample.mdb', 'Account #', 'Stock Code Table', 'Account Number', 7, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (16, 'sample.mdb', 'Stock Code', 'Stock Detail', 'Stock Code', 15, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (17, 'sample.mdb', 'Bin', 'Stock Detail', 'Bin Location', 6, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (18, 'sample.mdb', 'Supplier', 'Stock Detail', 'Supplier', 255, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (19, 'sample.mdb', 'Last Count', 'Stock Detail', 'Last Counted (mm/dd/yyyy)', 10, 'mm/dd/yyyy', 0, 1, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (20, 'sample.mdb', 'Last Count', 'Stock Detail', 'Last Counted (mmmm dd, yyyy)', 18, 'mmmm dd, yyyy', 0, 1, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (21, 'sample.mdb', 'Last Received', 'Stock Detail', 'Last Received (mm/dd/yyyy)', 10, 'mm/dd/yyyy', 0, 1, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (22, 'sample.mdb', 'Last Received', 'Stock Detail', 'Last Received (mm/dd/yyyy hh:mm)', 16, 'mm/dd/yyyy hh:mm', 0, 1, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (23, 'sample.mdb', 'Last Sold', 'Stock Detail', 'Last Sold (mm/dd/yyyy)', 10, 'mm/dd/yyyy', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (24, 'sample.mdb', 'Last Sold', 'Stock Detail', 'Last Sold (mm/dd/yyyy hh:mm)', 16, 'mm/dd/yyyy hh:mm', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (25, 'sample.mdb', 'Taxable', 'Stock Detail', 'Taxable', 5, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (26, 'sample.mdb', 'Lead Days', 'Stock Detail', 'Lead Time (Days)', 11, '###,###,##0', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (27, 'sample.mdb', 'Reorder Level', 'Stock Detail', 'Reorder Level', 11, '###,###,##0', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (28, 'sample.mdb', 'Units Sold YTD', 'Stock Detail', 'Units Sold Year to Date', 11, '###,###,##0', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (29, 'sample.mdb', 'Unit Price', 'Stock Detail', 'Unit Price', 16, '###,###,##0.0000', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (30, 'sample.mdb', 'Weight Kg', 'Stock Detail', 'Weight (kg)', 15, '###,###,##0.000', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (31, 'sample.mdb', 'Markup', 'Stock Detail', 'Markup', 14, '###,###,##0.00', 1, 0, 0, ' ', 0, ' ', ' ', ' ');
INSERT INTO [Report - Index] VALUES (32, 'sample.mdb', 'Notes', 'Stock Detail', 'Notes', 50, ' ', 0, 0, 0, ' ', 0, ' ', ' ', ' ');

INSERT INTO [Report - Relation] VALUES ('sample.mdb', 'sample.mdb', 'Account Table', 'Stock Code Table', 'Account #', 'Account #');
INSERT INTO [Report - Relation] VALUES ('sample.mdb', 'sample.mdb', 'Stock Code Table', 'Stock Detail', 'Stock Code', 'Stock Code');

-- Common label sheets; lengths in inches. A4 has no code among the paper sizes offered, so
-- its sheets keep paper size 0.
INSERT INTO [Report - Labels] VALUES ('Address 1 x 2-5/8 in, 3 x 10 (Letter)', 0.1875, 0.5, 1, 2.625, 3, 10, 0.125, 0, 1);
INSERT INTO [Report - Labels] VALUES ('Address 1 x 4 in, 2 x 10 (Letter)', 0.15625, 0.5, 1, 4, 2, 10, 0.1875, 0, 1);
INSERT INTO [Report - Labels] VALUES ('Address 1-1/3 x 4 in, 2 x 7 (Letter)', 0.15625, 0.83, 1.3333, 4, 2, 7, 0.1875, 0, 1);
INSERT INTO [Report - Labels] VALUES ('Shipping 2 x 4 in, 2 x 5 (Letter)', 0.15625, 0.5, 2, 4, 2, 5, 0.1875, 0, 1);
INSERT INTO [Report - Labels] VALUES ('Shipping 3-1/3 x 4 in, 2 x 3 (Letter)', 0.15625, 0.5, 3.3333, 4, 2, 3, 0.1875, 0, 1);
INSERT INTO [Report - Labels] VALUES ('Return Address 1/2 x 1-3/4 in, 4 x 20 (Letter)', 0.28125, 0.5, 0.5, 1.75, 4, 20, 0.3125, 0, 1);
INSERT INTO [Report - Labels] VALUES ('Address 63.5 x 38.1 mm, 3 x 7 (A4)', 0.28, 0.6, 1.5, 2.5, 3, 7, 0.1, 0, 0);
INSERT INTO [Report - Labels] VALUES ('Address 99.1 x 38.1 mm, 2 x 7 (A4)', 0.18, 0.6, 1.5, 3.9, 2, 7, 0.1, 0, 0);

COMMIT;
