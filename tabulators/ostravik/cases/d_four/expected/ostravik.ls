Laenge Vantorel =            4 nicht erlaubt.
