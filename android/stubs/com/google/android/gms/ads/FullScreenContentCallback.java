// SPDX-License-Identifier: MIT
// A stub of the mobile ads SDK for the build machine's checks: signatures only, never shipped.
package com.google.android.gms.ads;

public abstract class FullScreenContentCallback {
    public void onAdDismissedFullScreenContent() { throw new RuntimeException("Stub!"); }

    public void onAdFailedToShowFullScreenContent(AdError error) {
        throw new RuntimeException("Stub!");
    }
}
