// Resource ids of varnel1: its menu bar, the menu commands and popups, and
// the dialogs. Read by the resource compiler (varnel1.rc) and by the C++
// code of the program and its tests, so that one name leads to every use.
#pragma once
#ifndef VARNEL1_IDS_H
#define VARNEL1_IDS_H

#define V1_MENU 30001

// Menu commands.
#define V1_CM_DATA 40001
#define V1_CM_RANGES 40053
#define V1_CM_METHODS 40025
#define V1_CM_OUTPUT_RANGE 40075
#define V1_CM_SERIES 40076
#define V1_CM_GRAPH1 40011
#define V1_CM_GRAPH2 40012
#define V1_CM_GRAPH3 40013
#define V1_CM_GRID 40077
#define V1_CM_RESULTS 40031
#define V1_CM_TABLE1 40016
#define V1_CM_TABLE2 40017
#define V1_CM_TABLE3 40032
#define V1_CM_TABLE4 40033
#define V1_CM_SAVE_PARAMETERS 40008
#define V1_CM_SAVE_RESULTS 40034
#define V1_CM_SAVE_TABLE1 40007
#define V1_CM_SAVE_TABLE2 40006
#define V1_CM_SAVE_TABLE3 40047
#define V1_CM_SAVE_TABLE4 40021
#define V1_CM_SAVE_PARAMFILE 40009
#define V1_CM_PRINT_PARAMETERS 40020
#define V1_CM_PRINT_RESULTS 40022
#define V1_CM_PRINT_TABLE1 40018
#define V1_CM_PRINT_TABLE2 40019
#define V1_CM_PRINT_TABLE3 40048
#define V1_CM_PRINT_TABLE4 40024
#define V1_CM_ABOUT 40035
#define V1_CM_END 40004

// Popups, greyed until data are read; the menu's companion record places
// them on the menu bar.
#define V1_POPUP_PARAMETERS 40005
#define V1_POPUP_GRAPHS 40010
#define V1_POPUP_TABLES 40015
#define V1_POPUP_SAVE 40002
#define V1_POPUP_PRINT 40003

// Dialogs: the four kept loaded, the results and the four tables.
#define V1_DLG_RANGES 104
#define V1_DLG_METHODS 107
#define V1_DLG_OUTPUT_RANGE 105
#define V1_DLG_SERIES 106
#define V1_DLG_RESULTS 109
#define V1_DLG_TABLE1 101
#define V1_DLG_TABLE2 111
#define V1_DLG_TABLE3 102
#define V1_DLG_TABLE4 103

// Controls of V1_DLG_RANGES, per series s = 1..3: its group box, and for
// each of Tmin, Tmax, Tini and Tlim the radio buttons of the value in K
// (..._K) and as 1000/T (..._INV), the field of the value in K (the limit's
// name alone) and the field as 1000/T (INV before the name).
#define V1_RANGE1_GROUP 1021
#define V1_RANGE1_TMIN_K 1016
#define V1_RANGE1_TMIN_INV 1023
#define V1_RANGE1_TMIN 1035
#define V1_RANGE1_INVTMIN 1025
#define V1_RANGE1_TMAX_K 1017
#define V1_RANGE1_TMAX_INV 1024
#define V1_RANGE1_TMAX 1028
#define V1_RANGE1_INVTMAX 1030
#define V1_RANGE1_TINI_K 1087
#define V1_RANGE1_TINI_INV 1093
#define V1_RANGE1_TINI 1090
#define V1_RANGE1_INVTINI 1096
#define V1_RANGE1_TLIM_K 1018
#define V1_RANGE1_TLIM_INV 1034
#define V1_RANGE1_TLIM 1032
#define V1_RANGE1_INVTLIM 1033
#define V1_RANGE2_GROUP 1022
#define V1_RANGE2_TMIN_K 1072
#define V1_RANGE2_TMIN_INV 1037
#define V1_RANGE2_TMIN 1043
#define V1_RANGE2_INVTMIN 1049
#define V1_RANGE2_TMAX_K 1026
#define V1_RANGE2_TMAX_INV 1039
#define V1_RANGE2_TMAX 1045
#define V1_RANGE2_INVTMAX 1051
#define V1_RANGE2_TINI_K 1088
#define V1_RANGE2_TINI_INV 1094
#define V1_RANGE2_TINI 1091
#define V1_RANGE2_INVTINI 1097
#define V1_RANGE2_TLIM_K 1029
#define V1_RANGE2_TLIM_INV 1041
#define V1_RANGE2_TLIM 1047
#define V1_RANGE2_INVTLIM 1053
#define V1_RANGE3_GROUP 1020
#define V1_RANGE3_TMIN_K 1036
#define V1_RANGE3_TMIN_INV 1038
#define V1_RANGE3_TMIN 1044
#define V1_RANGE3_INVTMIN 1050
#define V1_RANGE3_TMAX_K 1027
#define V1_RANGE3_TMAX_INV 1040
#define V1_RANGE3_TMAX 1046
#define V1_RANGE3_INVTMAX 1052
#define V1_RANGE3_TINI_K 1089
#define V1_RANGE3_TINI_INV 1095
#define V1_RANGE3_TINI 1092
#define V1_RANGE3_INVTINI 1098
#define V1_RANGE3_TLIM_K 1031
#define V1_RANGE3_TLIM_INV 1042
#define V1_RANGE3_TLIM 1048
#define V1_RANGE3_INVTLIM 1054

// Controls of V1_DLG_METHODS, per series: its group box, the integration
// methods 1..3 and the P0 methods 1..3.
#define V1_METHOD1_GROUP 1020
#define V1_METHOD1_INT1 1061
#define V1_METHOD1_INT2 1062
#define V1_METHOD1_INT3 1063
#define V1_METHOD1_P0_1 1068
#define V1_METHOD1_P0_2 1069
#define V1_METHOD1_P0_3 1070
#define V1_METHOD2_GROUP 1055
#define V1_METHOD2_INT1 1064
#define V1_METHOD2_INT2 1065
#define V1_METHOD2_INT3 1029
#define V1_METHOD2_P0_1 1019
#define V1_METHOD2_P0_2 1032
#define V1_METHOD2_P0_3 1034
#define V1_METHOD3_GROUP 1058
#define V1_METHOD3_INT1 1066
#define V1_METHOD3_INT2 1067
#define V1_METHOD3_INT3 1030
#define V1_METHOD3_P0_1 1031
#define V1_METHOD3_P0_2 1033
#define V1_METHOD3_P0_3 1035

// Controls of V1_DLG_OUTPUT_RANGE: the range's group, the radio buttons and
// fields of Tmin and Tmax as in V1_DLG_RANGES, and the number of points.
#define V1_OUTPUT_GROUP 1020
#define V1_OUTPUT_TMIN_K 1001
#define V1_OUTPUT_TMIN_INV 1002
#define V1_OUTPUT_TMAX_K 1003
#define V1_OUTPUT_TMAX_INV 1004
#define V1_OUTPUT_TMIN 1005
#define V1_OUTPUT_INVTMIN 1006
#define V1_OUTPUT_TMAX 1007
#define V1_OUTPUT_INVTMAX 1008
#define V1_OUTPUT_COUNT_GROUP 1043
#define V1_OUTPUT_NOUT 1052

// Controls of V1_DLG_SERIES: the series drawn (check boxes) and the series
// tabulated (radio buttons).
#define V1_SERIES_PLOT_GROUP 1015
#define V1_SERIES_PLOT1 1044
#define V1_SERIES_PLOT2 1071
#define V1_SERIES_PLOT3 1046
#define V1_SERIES_TABLE_GROUP 1009
#define V1_SERIES_TABLE1 1047
#define V1_SERIES_TABLE2 1051
#define V1_SERIES_TABLE3 1050

// The characters a field of the range dialogs takes: what the program
// writes into it and its companion record's length limit.
#define V1_LIMIT_LENGTH 7
#define V1_NOUT_LENGTH 3

// Controls of V1_DLG_RESULTS, per series: its group box, Ea, tau0 and P0
// with their errors.
#define V1_RESULT1_GROUP 1009
#define V1_RESULT1_EA 1073
#define V1_RESULT1_DEA 1074
#define V1_RESULT1_TAU0 1075
#define V1_RESULT1_DTAU0 1076
#define V1_RESULT1_P0 1077
#define V1_RESULT1_DP0 1010
#define V1_RESULT2_GROUP 1024
#define V1_RESULT2_EA 1046
#define V1_RESULT2_DEA 1048
#define V1_RESULT2_TAU0 1078
#define V1_RESULT2_DTAU0 1082
#define V1_RESULT2_P0 1080
#define V1_RESULT2_DP0 1084
#define V1_RESULT3_GROUP 1015
#define V1_RESULT3_EA 1047
#define V1_RESULT3_DEA 1049
#define V1_RESULT3_TAU0 1079
#define V1_RESULT3_DTAU0 1083
#define V1_RESULT3_P0 1081
#define V1_RESULT3_DP0 1085

// Controls of the table dialogs: the series shown and the rows.
#define V1_TABLE1_SERIES 1086
#define V1_TABLE1_ROWS 1027
#define V1_TABLE2_SERIES 1002
#define V1_TABLE2_ROWS 1031
#define V1_TABLE3_SERIES 1001
#define V1_TABLE3_ROWS 1002
#define V1_TABLE4_SERIES 1001
#define V1_TABLE4_ROWS 1002
#define V1_TABLE_LENGTH 64000

#endif
