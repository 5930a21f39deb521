Basis psp-Kriterium =            1 nicht erlaubt.
