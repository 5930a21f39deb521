Basis psp-Kriterium =         1025 nicht erlaubt.
