EOF erreicht beim Lesen von trunvelt.dat
