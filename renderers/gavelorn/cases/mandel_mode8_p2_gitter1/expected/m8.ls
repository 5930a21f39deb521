m8.ls                                                                           

Mandelbrot-Menge:

Konstanten Cr, Ci = ( 0.2500000E+00 , -0.2500000E+00 )
n1 - Parameter:
y  =        1.0000000000000000
e0 =        1.0000000000000000
e1 =        0.0000000000000000


n1 - Parameter:
Y  =        0.9500000000000000      -0.0500000000000000
E0 =        1.0000000000000000       0.0000000000000000
E1 =        0.1000000000000000       0.1000000000000000

iMode = 8   A0=(Cr,r),  A1=(Ci,i)

iPower =   2

iT_Max =   9

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =            1

Gewuenschte Anzahl Pixel =           28
Anzahl Pixel horizontal  =           28
Anzahl Pixel vertikal    =           19

Bereich reell    :  -2.0000000E+00  1.0000000E+00
Bereich imaginaer:  -1.0000000E+00  1.0000000E+00

dX = dY =  0.111111111111111D+00

Anzahl Farbbereiche:   5
  1 -   1:      0   0  96
  2 -   3:      0  96 224
  4 -   8:    128 224 255
  9 -  23:    255 240 160
 24 - 256:      0   0   0

Iterations-Tabelle:
  1-  8:     256     151      54      23      14       6       3       4
  9- 16:      21       0       0       0       0       0       0       0

Gesamte Anzahl Iterationen:  1.1600000000D+03
Mittlere Anzahl Iterationen:  2.180451D+00
