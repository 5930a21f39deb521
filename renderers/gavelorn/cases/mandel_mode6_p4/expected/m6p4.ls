m6p4.ls                                                                         

Mandelbrot-Menge:

Konstanten Cr, Ci = ( 0.1500000E+00 ,  0.2000000E+00 )
n1 - Parameter:
y  =       -1.0000000000000000
e0 =        0.9000000000000000
e1 =        0.1000000000000000


n1 - Parameter:
Y  =        1.0000000000000000       0.0000000000000000
E0 =        1.0000000000000000       0.0000000000000000
E1 =        0.0000000000000000       0.0000000000000000

iMode = 6   A0=(r,Cr),  A1=(Ci,i)

iPower =   4

iT_Max =  12

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =            0

Gewuenschte Anzahl Pixel =           24
Anzahl Pixel horizontal  =           24
Anzahl Pixel vertikal    =           16

Bereich reell    :  -2.0000000E+00  1.0000000E+00
Bereich imaginaer:  -1.0000000E+00  1.0000000E+00

dX = dY =  0.130434782608696D+00

Anzahl Farbbereiche:   5
  1 -   1:      0   0  96
  2 -   3:      0  96 224
  4 -   8:    128 224 255
  9 -  23:    255 240 160
 24 - 256:      0   0   0

Iterations-Tabelle:
  1-  8:      86      40      26      25      16      10       4       4
  9- 16:       1       4       3     165       0       0       0       0

Gesamte Anzahl Iterationen:  2.6060000000D+03
Mittlere Anzahl Iterationen:  6.786458D+00
