gpic.ls                                                                         

Mandelbrot-Menge:

Konstanten Cr, Ci = ( 0.1000000E+00 , -0.5000000E-01 )
n1 - Parameter:
y  =        1.0000000000000000
e0 =        1.0000000000000000
e1 =        0.0000000000000000


n1 - Parameter:
Y  =        1.0000000000000000       0.0000000000000000
E0 =        1.0000000000000000       0.0000000000000000
E1 =        0.0000000000000000       0.0000000000000000

iMode = 1   A0=(r,i),  A1=(Cr,Ci)

iPower =   2

iT_Max =  24

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =            0

Gewuenschte Anzahl Pixel =           32
Anzahl Pixel horizontal  =           32
Anzahl Pixel vertikal    =           22

Bereich reell    :  -2.0000000E+00  1.0000000E+00
Bereich imaginaer:  -1.0000000E+00  1.0000000E+00

dX = dY =  0.967741935483871D-01

Anzahl Farbbereiche:   5
  1 -   1:      0   0  96
  2 -   3:      0  96 224
  4 -   8:    128 224 255
  9 -  23:    255 240 160
 24 - 256:      0   0   0

Iterations-Tabelle:
  1-  8:     110     176      93      61      32      26      13      16
  9- 16:       5       6       7       5       2       1       2       2
 17- 24:       0       1       2       1       2       2       0     139

Gesamte Anzahl Iterationen:  5.3620000000D+03
Mittlere Anzahl Iterationen:  7.616477D+00
