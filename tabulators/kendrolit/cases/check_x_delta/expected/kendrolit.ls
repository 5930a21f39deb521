x_delta =            0 nicht erlaubt
