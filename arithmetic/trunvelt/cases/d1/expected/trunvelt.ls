Laenge d1 =            1 nicht erlaubt.
