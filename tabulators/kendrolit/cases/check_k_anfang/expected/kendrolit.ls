k_anfang =           -1 nicht erlaubt
