x_anfang =         -361 nicht erlaubt
