Laenge Vantorel =           -1 nicht erlaubt.
