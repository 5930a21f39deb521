k_ende =        10001 nicht erlaubt
