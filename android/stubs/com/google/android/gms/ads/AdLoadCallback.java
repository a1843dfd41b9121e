// SPDX-License-Identifier: MIT
// A stub of the mobile ads SDK for the build machine's checks: signatures only, never shipped.
package com.google.android.gms.ads;

public abstract class AdLoadCallback<AdT> {
    public void onAdLoaded(AdT ad) { throw new RuntimeException("Stub!"); }

    public void onAdFailedToLoad(LoadAdError error) { throw new RuntimeException("Stub!"); }
}
