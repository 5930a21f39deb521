Programm: kendrolit.exe

Umkehrung period. Funktion y=exp( 0, i*(x+2*k*Pi) )

Keine Drehung                                                           

 k_anf, k_end, k_delta:     0    10    -1

 x_anf, x_end, x_delta:     0     0     1

 a = x + 2*k*pi*sign(x), b=exp(a), C=ln(b), c=F*C=a

