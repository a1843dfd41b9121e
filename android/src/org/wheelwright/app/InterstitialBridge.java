// SPDX-License-Identifier: MIT
package org.wheelwright.app;

import android.app.Activity;

import com.google.android.gms.ads.AdError;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.interstitial.InterstitialAd;
import com.google.android.gms.ads.interstitial.InterstitialAdLoadCallback;

/**
 * The interstitial adverts of the app, for its native side. Every call into the ads SDK is
 * posted to the Android main thread, as the SDK requires; the end of a shown advert (closed, or
 * failed to show) goes back through onDismissed with the handle the native side attached and
 * the token its show was given. The report is made under the class's lock, which detach takes
 * too: once detach has returned no report is under way, and none is made afterwards. No
 * activity is kept: each call brings the current one.
 */
public final class InterstitialBridge {
    private static long nativeHandle;          // guarded by the class
    private static InterstitialAd pending;     // main thread only
    private static boolean loading;            // main thread only
    private static volatile boolean ready;     // a loaded advert pending, its show not asked for

    private InterstitialBridge() {}

    private static native void onDismissed(long handle, long token);

    public static synchronized void attach(long handle) { nativeHandle = handle; }

    public static synchronized void detach() { nativeHandle = 0; }

    private static synchronized void reportEnd(long token) {
        if (nativeHandle != 0) onDismissed(nativeHandle, token);
    }

    public static void initialise(final Activity activity) {
        activity.runOnUiThread(() -> MobileAds.initialize(activity.getApplicationContext(), status -> {}));
    }

    /** A request while one is loading or pending leaves that one in place. */
    public static void request(final Activity activity, final String adUnitId) {
        activity.runOnUiThread(() -> {
            if (loading || pending != null) return;
            loading = true;
            try {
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
            } catch (RuntimeException failed) {
                // A load that never started leaves the next request free to try again.
                loading = false;
            }
        });
    }

    public static boolean isReady() { return ready; }

    /**
     * Shows the pending advert, which then is used up; returns before the advert closes. No
     * advert is ready from the moment the show is asked for, so a second call before the posted
     * show has run posts nothing.
     */
    public static synchronized void show(final Activity activity, final long token) {
        if (!ready) return;
        ready = false;
        activity.runOnUiThread(() -> {
            final InterstitialAd ad = pending;
            pending = null;
            if (ad == null) {
                reportEnd(token);
                return;
            }
            ad.setFullScreenContentCallback(new FullScreenContentCallback() {
                @Override
                public void onAdDismissedFullScreenContent() { reportEnd(token); }

                @Override
                public void onAdFailedToShowFullScreenContent(AdError error) { reportEnd(token); }
            });
            ad.show(activity);
        });
    }
}
