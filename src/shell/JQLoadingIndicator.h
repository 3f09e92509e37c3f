// The Java part's loading indicator.
#pragma once

class JQLoadingIndicator {
public:
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
};
