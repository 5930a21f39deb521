Laenge d2 =            5 nicht erlaubt.
