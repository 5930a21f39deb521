EOF erreicht beim Lesen von fendrull.dat
