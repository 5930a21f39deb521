#pragma once
// The orientation-s arithmetic, with the order-1 routines bound to its
// product (n1_mul<n1_s_binding>, n1_mat_mul<n1_s_binding>,
// n1_print_vector<n1_s_binding>), its own matrix writer n1_s_print_matrix
// and the element-wise routines.
#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order1/n1_print.hpp"
#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"
#include "arithmetic/order1_s/n1_s_div.hpp"
#include "arithmetic/order1_s/n1_s_mat_inv.hpp"
#include "arithmetic/order1_s/n1_s_matrix.hpp"
#include "arithmetic/order1_s/n1_s_param_block.hpp"
#include "arithmetic/order1_s/n1_s_print.hpp"
#include "arithmetic/order1_s/n1_s_sqr.hpp"
#include "arithmetic/order1_s/n1_s_unit.hpp"
