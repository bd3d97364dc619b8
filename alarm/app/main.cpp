// The alarm program vrnalrm: the application object and the entry of the process.
#include "alarm/app/alarm_app.h"

CAlarmApp theApp;

int main() { return AfxWinMain(); }
