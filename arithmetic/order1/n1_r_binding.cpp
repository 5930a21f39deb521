/*
 * Holds the parameter block that n1_r_binding passes to n1_r_mult_matrix.
 */
#include "arithmetic/order1/n1_r_binding.hpp"

n1_parameters n1_param_block;
