/*
 * Defines the shared parameter block, zero until values are assigned.
 */
#include "arithmetic/order2/n2_param_block.hpp"

n2_parameters n2_param_block;
