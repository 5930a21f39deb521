Laenge d1 =            5 nicht erlaubt.
