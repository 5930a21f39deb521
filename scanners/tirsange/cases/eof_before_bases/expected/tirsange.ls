EOF erreicht beim Lesen von tirsange.dat
