dY_end =   3.3554432000000000D+007 nicht erlaubt.
