// Resource ids of varnel2: its menu bar, the menu commands and popups, and
// the dialogs. Read by the resource compiler (varnel2.rc) and by the C++
// code of the program and its tests, so that one name leads to every use.
#pragma once
#ifndef VARNEL2_IDS_H
#define VARNEL2_IDS_H

#define V2_MENU 30001

// Menu commands.
#define V2_CM_DATA 40001
#define V2_CM_PEAKS 40201
#define V2_CM_COPY_FITTED 40205
#define V2_CM_FIT_RANGE 40203
#define V2_CM_FIT_SETTINGS 40202
#define V2_CM_FIT 40199
#define V2_CM_DISPLAY_RANGE 40200
#define V2_CM_GRID 40077
#define V2_CM_RESULTS 40031
#define V2_CM_TABLE1 40016
#define V2_CM_TABLE2 40017
#define V2_CM_TABLE3 40032
#define V2_CM_SAVE_PARAMETERS 40008
#define V2_CM_SAVE_RESULTS 40034
#define V2_CM_SAVE_TABLE1 40007
#define V2_CM_SAVE_TABLE2 40006
#define V2_CM_SAVE_TABLE3 40047
#define V2_CM_SAVE_PARAMFILE 40009
#define V2_CM_PRINT_PARAMETERS 40020
#define V2_CM_PRINT_RESULTS 40022
#define V2_CM_PRINT_TABLE1 40018
#define V2_CM_PRINT_TABLE2 40019
#define V2_CM_PRINT_TABLE3 40048
#define V2_CM_ABOUT 40035
#define V2_CM_END 40004

// Popups, greyed until data are read or a fit is done; the menu's
// companion record places them on the menu bar.
#define V2_POPUP_PARAMETERS 40005
#define V2_POPUP_GRAPH 40204
#define V2_POPUP_TABLES 40015
#define V2_POPUP_SAVE 40002
#define V2_POPUP_PRINT 40003

// Dialogs.
#define V2_DLG_PEAKS 107
#define V2_DLG_FIT_RANGE 104
#define V2_DLG_DISPLAY_RANGE 105
#define V2_DLG_FIT_SETTINGS 106
#define V2_DLG_FITTING 108
#define V2_DLG_RESULTS 109
#define V2_DLG_TABLE1 112
#define V2_DLG_TABLE2 101
#define V2_DLG_TABLE3_1 111
#define V2_DLG_TABLE3_2 110
#define V2_DLG_TABLE3_3 102
#define V2_DLG_TABLE3_4 103

// Controls of V2_DLG_PEAKS: per peak its check box and its start values.
#define V2_PEAK1_ON 1014
#define V2_PEAK1_EA 1073
#define V2_PEAK1_TM 1018
#define V2_PEAK1_JM 1021
#define V2_PEAK2_ON 1016
#define V2_PEAK2_EA 1074
#define V2_PEAK2_TM 1027
#define V2_PEAK2_JM 1035
#define V2_PEAK3_ON 1019
#define V2_PEAK3_EA 1075
#define V2_PEAK3_TM 1031
#define V2_PEAK3_JM 1036
#define V2_PEAK4_ON 1023
#define V2_PEAK4_EA 1076
#define V2_PEAK4_TM 1033
#define V2_PEAK4_JM 1037

// Controls of V2_DLG_FIT_RANGE.
#define V2_FIT_TMIN 1004
#define V2_FIT_TMAX 1008

// Controls of V2_DLG_DISPLAY_RANGE.
#define V2_DISPLAY_TMIN 1005
#define V2_DISPLAY_TMAX 1007
#define V2_DISPLAY_NOUT 1052

// Controls of V2_DLG_FIT_SETTINGS.
#define V2_QEA 1013
#define V2_QTM 1011
#define V2_QJM 1012
#define V2_DEL 1015
#define V2_LDIV 1016

// The characters a settings field takes: what the program writes into it
// and its companion record's length limit.
#define V2_EA_LENGTH 8
#define V2_TM_LENGTH 8
#define V2_JM_LENGTH 12
#define V2_RANGE_LENGTH 7
#define V2_NOUT_LENGTH 3
#define V2_FACTOR_LENGTH 6
#define V2_LDIV_LENGTH 1

// Controls of V2_DLG_RESULTS: per peak the fitted values and their
// standard errors; Chi.
#define V2_RESULT1_EA 1038
#define V2_RESULT1_TM 1039
#define V2_RESULT1_JM 1040
#define V2_RESULT1_TAU0 1051
#define V2_RESULT1_P0 1062
#define V2_RESULT1_SEA 1083
#define V2_RESULT1_STM 1070
#define V2_RESULT1_SJM 1087
#define V2_RESULT1_STAU0 1090
#define V2_RESULT1_SP0 1091
#define V2_RESULT2_EA 1041
#define V2_RESULT2_TM 1042
#define V2_RESULT2_JM 1044
#define V2_RESULT2_TAU0 1052
#define V2_RESULT2_P0 1063
#define V2_RESULT2_SEA 1107
#define V2_RESULT2_STM 1071
#define V2_RESULT2_SJM 1110
#define V2_RESULT2_STAU0 1113
#define V2_RESULT2_SP0 1116
#define V2_RESULT3_EA 1045
#define V2_RESULT3_TM 1046
#define V2_RESULT3_JM 1047
#define V2_RESULT3_TAU0 1053
#define V2_RESULT3_P0 1064
#define V2_RESULT3_SEA 1108
#define V2_RESULT3_STM 1072
#define V2_RESULT3_SJM 1111
#define V2_RESULT3_STAU0 1114
#define V2_RESULT3_SP0 1117
#define V2_RESULT4_EA 1048
#define V2_RESULT4_TM 1049
#define V2_RESULT4_JM 1050
#define V2_RESULT4_TAU0 1054
#define V2_RESULT4_P0 1065
#define V2_RESULT4_SEA 1109
#define V2_RESULT4_STM 1073
#define V2_RESULT4_SJM 1112
#define V2_RESULT4_STAU0 1115
#define V2_RESULT4_SP0 1118
#define V2_RESULT_CHI 1069
#define V2_RESULT_LENGTH 14

// Controls of the table dialogs: the rows, and table 3's column header.
#define V2_TABLE1_ROWS 1027
#define V2_TABLE2_ROWS 1082
#define V2_TABLE3_1_HEADER 1080
#define V2_TABLE3_1_ROWS 1081
#define V2_TABLE3_2_HEADER 1071
#define V2_TABLE3_2_ROWS 1077
#define V2_TABLE3_3_HEADER 1078
#define V2_TABLE3_3_ROWS 1072
#define V2_TABLE3_4_HEADER 1001
#define V2_TABLE3_4_ROWS 1079
#define V2_TABLE_LENGTH 64000

#endif
