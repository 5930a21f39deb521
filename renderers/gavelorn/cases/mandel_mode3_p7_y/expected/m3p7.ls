m3p7.ls                                                                         

Mandelbrot-Menge:

Konstanten Cr, Ci = ( 0.0000000E+00 ,  0.0000000E+00 )
n1 - Parameter:
y  =        0.8500000000000000
e0 =        1.1000000000000000
e1 =       -0.2000000000000000


n1 - Parameter:
Y  =        0.9000000000000000       0.1500000000000000
E0 =        1.0000000000000000       0.1000000000000000
E1 =        0.2000000000000000      -0.1000000000000000

iMode = 3   A0=(r,i),  A1=(r,i)

iPower =   7

iT_Max =  16

Abbruchgroesse EPS =        6.0000000000000000

Distanz Gitterlinien =            0

Gewuenschte Anzahl Pixel =           32
Anzahl Pixel horizontal  =           32
Anzahl Pixel vertikal    =           32

Bereich reell    :  -1.0000000E+00  8.0000000E-01
Bereich imaginaer:  -9.0000000E-01  9.0000000E-01

dX = dY =  0.580645161290323D-01

Anzahl Farbbereiche:   5
  1 -   1:      0   0  96
  2 -   3:      0  96 224
  4 -   8:    128 224 255
  9 -  23:    255 240 160
 24 - 256:      0   0   0

Iterations-Tabelle:
  1-  8:     191     284      69      20      14       5       1       5
  9- 16:       2       5       3       1       1       2       0     421

Gesamte Anzahl Iterationen:  8.0830000000D+03
Mittlere Anzahl Iterationen:  7.893555D+00
