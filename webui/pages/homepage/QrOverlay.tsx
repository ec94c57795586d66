import { useEffect, useState } from 'react';
import { Box, Dialog, DialogContent, DialogTitle, IconButton, Typography } from '@mui/material';
import Close from '@mui/icons-material/Close';

export interface QrOverlayProps {
  open: boolean;
  onClose(): void;
  link: string | null;
  /** The release record's own QR picture; drawn from the link when there is none. */
  image: string | null;
}

export function QrOverlay({ open, onClose, link, image }: QrOverlayProps) {
  const [drawn, setDrawn] = useState<string | null>(null);
  useEffect(() => {
    if (!open || image || !link) return;
    let live = true;
    // The drawing library loads only when a picture must be drawn, not with the home page.
    import('qrcode')
      .then((qr) => qr.default.toDataURL(link, { width: 240, margin: 1 }))
      .then(
        (url) => live && setDrawn(url),
        () => live && setDrawn(null),
      );
    return () => {
      live = false;
    };
  }, [open, image, link]);

  return (
    <Dialog open={open} onClose={onClose} aria-labelledby="qr-title">
      <DialogTitle id="qr-title" sx={{ pr: 6 }}>
        Scan to Download
        <IconButton aria-label="Close" onClick={onClose} sx={{ position: 'absolute', right: 8, top: 8 }}>
          <Close />
        </IconButton>
      </DialogTitle>
      <DialogContent sx={{ textAlign: 'center' }}>
        {image ? (
          <Box component="img" src={image} alt="QR code" sx={{ width: 240, height: 240 }} />
        ) : link ? (
          <Box>
            {drawn && <Box component="img" src={drawn} alt="QR code" sx={{ width: 240, height: 240 }} />}
            <Typography sx={{ wordBreak: 'break-all' }}>{`QR Code for: ${link}`}</Typography>
          </Box>
        ) : (
          <Typography>No QR code available</Typography>
        )}
        <Typography variant="body2" color="text.secondary" sx={{ mt: 2 }}>
          Scan this QR code with your mobile device to download the app
        </Typography>
      </DialogContent>
    </Dialog>
  );
}
