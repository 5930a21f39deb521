#pragma once
// The parameter set y, e = (e0, e1) of the orientation-s arithmetic, held in
// one shared block: the program fills it from its data file, and the matrix
// builder n1_s_mult_matrix is the only routine that reads it.

struct n1_s_parameters {
    double y = 0.0;
    double e0 = 0.0;
    double e1 = 0.0;
};
extern n1_s_parameters n1_s_param_block;
