// The loading indicator over the Java bridge.
#include "shell/JQLoadingIndicator.h"

#include "shell/JavaBridge.h"

void JQLoadingIndicator::showLoadingIndicator() { showLoadingIndicatorJNI(); }
void JQLoadingIndicator::hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
