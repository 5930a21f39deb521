Laenge Vantorel =            0 nicht erlaubt.
