Laenge Vantorel =            5 nicht erlaubt.
