EOF erreicht beim Lesen von karvolin.dat
