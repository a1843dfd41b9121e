// SPDX-License-Identifier: MIT
// A stub of the mobile ads SDK for the build machine's checks: signatures only, never shipped.
package com.google.android.gms.ads;

import android.content.Context;
import com.google.android.gms.ads.initialization.OnInitializationCompleteListener;

public class MobileAds {
    public static void initialize(Context context, OnInitializationCompleteListener listener) {
        throw new RuntimeException("Stub!");
    }
}
