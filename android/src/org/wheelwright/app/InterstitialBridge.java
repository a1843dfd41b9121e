// SPDX-License-Identifier: MIT
package org.wheelwright.app;

import android.app.Activity;

import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.interstitial.InterstitialAd;
import com.google.android.gms.ads.interstitial.InterstitialAdLoadCallback;

/**
 * The interstitial adverts of the app, for its native side. Every call into the ads SDK is
 * posted to the Android main thread, as the SDK requires; the close of a shown advert goes back
 * through onDismissed with the handle the native side attached. No activity is kept: each call
 * brings the current one.
 */
public final class InterstitialBridge {
    private static long nativeHandle;          // main thread and Qt thread; guarded by the class
    private static InterstitialAd pending;     // main thread only
    private static boolean loading;            // main thread only
    private static volatile boolean ready;     // written on the main thread, read on the Qt thread

    private InterstitialBridge() {}

    private static native void onDismissed(long handle);

    public static synchronized void attach(long handle) { nativeHandle = handle; }

    public static synchronized void detach() { nativeHandle = 0; }

    private static synchronized long handle() { return nativeHandle; }

    public static void initialise(final Activity activity) {
        activity.runOnUiThread(() -> MobileAds.initialize(activity.getApplicationContext(), status -> {}));
    }

    /** A request while one is loading or pending leaves that one in place. */
    public static void request(final Activity activity, final String adUnitId) {
        activity.runOnUiThread(() -> {
            if (loading || pending != null) return;
            loading = true;
            InterstitialAd.load(activity, adUnitId, new AdRequest.Builder().build(),
                    new InterstitialAdLoadCallback() {
                        @Override
                        public void onAdLoaded(InterstitialAd ad) {
                            loading = false;
                            pending = ad;
                            ready = true;
                        }

                        @Override
                        public void onAdFailedToLoad(LoadAdError error) {
                            loading = false;
                        }
                    });
        });
    }

    public static boolean isReady() { return ready; }

    /** Shows the pending advert, which then is used up; returns before the advert closes. */
    public static void show(final Activity activity) {
        activity.runOnUiThread(() -> {
            final InterstitialAd ad = pending;
            if (ad == null) return;
            pending = null;
            ready = false;
            ad.setFullScreenContentCallback(new FullScreenContentCallback() {
                @Override
                public void onAdDismissedFullScreenContent() {
                    final long h = handle();
                    if (h != 0) onDismissed(h);
                }
            });
            ad.show(activity);
        });
    }
}
