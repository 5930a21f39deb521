x_ende =          361 nicht erlaubt
