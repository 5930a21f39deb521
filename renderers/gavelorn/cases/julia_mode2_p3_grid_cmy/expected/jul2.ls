jul2.ls                                                                         

Julia-Menge:
Konstante C = (-0.2000000E+00 ,  0.5500000E+00 ) ( 0.1000000E+00 , -0.5000000E-01 )

Konstanten Cr, Ci = ( 0.5000000E-01 ,  0.1000000E+00 )
n1 - Parameter:
y  =        1.0000000000000000
e0 =        1.0000000000000000
e1 =        0.0000000000000000


n1 - Parameter:
Y  =        1.0000000000000000       0.0000000000000000
E0 =        1.0000000000000000       0.0000000000000000
E1 =        0.0000000000000000       0.0000000000000000

iMode = 2   A0=(Cr,Ci),  A1=(r,i)

iPower =   3

iT_Max =  24

Abbruchgroesse EPS =        4.0000000000000000

Distanz Gitterlinien =            6

Gewuenschte Anzahl Pixel =           28
Anzahl Pixel horizontal  =           28
Anzahl Pixel vertikal    =           28

Bereich reell    :  -1.2000000E+00  1.2000000E+00
Bereich imaginaer:  -1.2000000E+00  1.2000000E+00

dX = dY =  0.888888888888889D-01

Gitter-Koordinaten:
Gitter                      Xr                      Xi
     0  -1.200000000000000D+00  -1.200000000000000D+00
     6  -7.555555555555555D-01  -7.555555555555555D-01
    12  -2.222222222222221D-01  -2.222222222222221D-01
    18   3.111111111111111D-01   3.111111111111111D-01
    24   8.444444444444448D-01   8.444444444444448D-01

Anzahl Farbbereiche:   5
RGB-Werte in CMY gewandelt (negativ)
  1 -   1:      0   0  96    255 255 159
  2 -   3:      0  96 224    255 159  31
  4 -   8:    128 224 255    127  31   0
  9 -  23:    255 240 160      0  15  95
 24 - 256:      0   0   0    255 255 255

Iterations-Tabelle:
  1-  8:     185     228      80      33      13       4       6       1
  9- 16:       0       0       0       0       0       0       0       0
 17- 24:       0       0       0       0       0       0       0     234

Gesamte Anzahl Iterationen:  6.7680000000D+03
Mittlere Anzahl Iterationen:  8.632653D+00
