jul7.ls                                                                         

Julia-Menge:
Konstante C = ( 0.3000000E+00 , -0.1000000E+00 ) ( 0.2000000E+00 ,  0.0000000E+00 )

Konstanten Cr, Ci = (-0.1000000E+00 ,  0.3000000E+00 )
n1 - Parameter:
y  =        1.0000000000000000
e0 =        1.0000000000000000
e1 =        0.0000000000000000


n1 - Parameter:
Y  =        1.0000000000000000       0.0000000000000000
E0 =        1.0000000000000000       0.0000000000000000
E1 =        0.0000000000000000       0.0000000000000000

iMode = 7   A0=(Cr,r),  A1=(i,Ci)

iPower =   6

iT_Max =  10

Abbruchgroesse EPS =        9.0000000000000000

Distanz Gitterlinien =            0

Gewuenschte Anzahl Pixel =           24
Anzahl Pixel horizontal  =           24
Anzahl Pixel vertikal    =           24

Bereich reell    :  -1.1000000E+00  1.1000000E+00
Bereich imaginaer:  -1.1000000E+00  1.1000000E+00

dX = dY =  0.956521739130435D-01

Anzahl Farbbereiche:   5
RGB-Werte in CMY gewandelt (negativ)
  1 -   1:      0   0  96    255 255 159
  2 -   3:      0  96 224    255 159  31
  4 -   8:    128 224 255    127  31   0
  9 -  23:    255 240 160      0  15  95
 24 - 256:      0   0   0    255 255 255

Iterations-Tabelle:
  1-  8:     244     123      19       0      10       0       0       0
  9- 16:       0     180       0       0       0       0       0       0

Gesamte Anzahl Iterationen:  2.3970000000D+03
Mittlere Anzahl Iterationen:  4.161458D+00
