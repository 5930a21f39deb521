Dimension d =            0 nicht erlaubt.
