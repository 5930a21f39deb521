m4p5.ls                                                                         

Mandelbrot-Menge:

Konstanten Cr, Ci = ( 0.0000000E+00 ,  0.0000000E+00 )
n1 - Parameter:
y  =        1.0000000000000000
e0 =        1.0000000000000000
e1 =        0.0000000000000000


n1 - Parameter:
Y  =        0.0000000000000000       0.0400000000000000
E0 =        0.7000000000000000       0.2000000000000000
E1 =        0.0000000000000000       0.0000000000000000

iMode = 4   A0=(r,r),  A1=(i,i)

iPower =   5

iT_Max =  20

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =          500

Gewuenschte Anzahl Pixel =           32
Anzahl Pixel horizontal  =           32
Anzahl Pixel vertikal    =           18

Bereich reell    :  -1.3000000E+00  1.3000000E+00
Bereich imaginaer:  -7.0000000E-01  7.0000000E-01

dX = dY =  0.838709677419355D-01

Gitter-Koordinaten:
Gitter                      Xr                      Xi
     0  -1.300000000000000D+00  -7.000000000000000D-01
   500   4.055161290322581D+01   4.115161290322580D+01

Anzahl Farbbereiche:   5
  1 -   1:      0   0  96
  2 -   3:      0  96 224
  4 -   8:    128 224 255
  9 -  23:    255 240 160
 24 - 256:      0   0   0

Iterations-Tabelle:
  1-  8:     180      24      12       8       2       0       2       4
  9- 16:       0       0       0       0       2       0       0       0
 17- 24:       0       0       0     342       0       0       0       0

Gesamte Anzahl Iterationen:  7.2180000000D+03
Mittlere Anzahl Iterationen:  1.253125D+01
